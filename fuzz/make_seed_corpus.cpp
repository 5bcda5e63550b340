// Writes the hand-made seed inputs, one file each, into the folder given on the command line:
// games that get under way with returns and points, by computer players, keys and mouse, in
// windows from none at all to very large.
#include "EventWriter.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

namespace {

namespace sf = settings_flags;
constexpr std::uint8_t bothComputers = sf::ai1 | sf::ai2;
constexpr std::uint8_t keyA = 30, keyZ = 44, keyUp = 200, keyDown = 208;

EventWriter computerMatch(std::uint8_t mode, std::uint8_t level1, std::uint8_t level2) {
    EventWriter w;
    w.settings(3, mode, bothComputers | EventWriter::levels(level1, level2))
        .command(EventCode::New)
        .advance(120'000);
    return w;
}

EventWriter keysOnBothSides() {
    EventWriter w;
    w.command(EventCode::New).key(EventCode::Hold, keyA).advance(1'000);
    w.key(EventCode::Release, keyA).key(EventCode::Hold, keyZ).advance(3'000);
    w.key(EventCode::Tap, keyUp).key(EventCode::Hold, keyDown).advance(2'000);
    w.key(EventCode::Release, keyZ).key(EventCode::Release, keyDown).command(EventCode::Pause);
    w.advance(2'000).command(EventCode::Pause).advance(60'000).command(EventCode::End);
    return w;
}

EventWriter mouseOnBothSides() {
    EventWriter w;
    w.settings(10, 0, sf::mouse1 | sf::mouse2).command(EventCode::New).mouseMove(100);
    w.advance(5'000).mouseMove(INT32_MIN).steps(3).mouseMove(INT32_MAX).steps(3);
    w.mouseMove(300).advance(30'000);
    return w;
}

EventWriter reboundKeys() {
    EventWriter w;
    w.rebind({0x10, 0x1E, 0x19, 0x27}).command(EventCode::New);
    w.key(EventCode::Hold, 0x10).key(EventCode::Hold, 0x27).advance(20'000);
    return w;
}

EventWriter tinyWindows() {
    EventWriter w;
    w.resize(0, 0).command(EventCode::New).advance(2'000);
    w.resize(1, 1).command(EventCode::New).advance(2'000);
    w.resize(40, 94).command(EventCode::New).steps(200);
    w.resize(95, 95).command(EventCode::New).advance(10'000);
    return w;
}

EventWriter largeWindow() {
    EventWriter w;
    w.resize(20'000, 20'000).settings(255, 2, bothComputers | EventWriter::levels(2, 1));
    w.command(EventCode::New).advance(5'000);
    // A ball served at step 1 takes minutes to cross the largest field: returns come in a smaller
    // one.
    w.resize(3'000, 2'000).command(EventCode::New).advance(120'000);
    return w;
}

EventWriter lostKeyboard() {
    EventWriter w;
    w.command(EventCode::New).key(EventCode::Hold, keyA).loseKeyboard(16).advance(1'000);
    w.loseKeyboard(3).advance(1'000).key(EventCode::Release, keyA);
    return w;
}

EventWriter resizedDuringPlay() {
    EventWriter w;
    w.command(EventCode::New).advance(5'000).resize(200, 150).advance(5'000);
    w.resize(742, 60).steps(100).resize(742, 498).advance(20'000);
    return w;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::pair<const char*, EventWriter> seeds[] = {
        {"computers-hard-random-speed", computerMatch(0, 2, 2)},
        {"computers-hard-increasing-speed", computerMatch(1, 2, 2)},
        {"computers-weak-medium-fast-speed", computerMatch(2, 0, 1)},
        {"keys-both-sides", keysOnBothSides()},
        {"mouse-both-sides", mouseOnBothSides()},
        {"rebound-keys", reboundKeys()},
        {"tiny-windows", tinyWindows()},
        {"large-window", largeWindow()},
        {"lost-keyboard", lostKeyboard()},
        {"resized-during-play", resizedDuringPlay()},
    };
    for (const auto& [name, writer] : seeds) {
        std::ofstream file(std::string(argv[1]) + "/" + name, std::ios::binary);
        file.write(reinterpret_cast<const char*>(writer.bytes().data()),
                   static_cast<std::streamsize>(writer.bytes().size()));
        if (!file) {
            std::fprintf(stderr, "cannot write %s in %s\n", name, argv[1]);
            return 1;
        }
    }
    return 0;
}
