// The game's pacer in an application with no window, each control tick polling the keyboard record
// as the game's does, through one of the ways to read the X keyboard:
//   bench_key_reads_probe none|keymap|own-keymap|raw|raw-held <seconds>
// none reads nothing; keymap asks for the key map on Qt's own connection (a round trip each read);
// own-keymap does the same on a connection of its own; raw keeps the states from XInput 2 raw key
// events; raw-held is raw while another client holds a key down the whole time, which it checks
// (raw checks that none is). It prints "ready <reader>", then after <seconds> of polling
//   polls <count> <median us> <p95 us> <max us>
// The raw readers then stop and start listening 200 times, 20 ms apart, and print
//   listen <count> <start median us> <start p95 us> <start max us> <stop median us> <stop p95 us>
//          <stop max us>
// (a start: setListening(true) and the first poll after it; a stop: setListening(false)). It runs
// on until it is stopped.
#include "ListenCycles.h"
#include "Match.h"
#include "MonotonicClock.h"
#include "Options.h"
#include "Pacer.h"
#include "Percentiles.h"
#include "SnapshotInput.h"
#include "X11Connection.h"
#include "X11KeymapSource.h"
#include "X11RawKeySource.h"
#include "cdkeyboard.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

namespace {

std::unique_ptr<KeyStateSource> makeReader(std::string_view name, xcb_connection_t*& own) {
    if (name == "keymap")
        return std::make_unique<X11KeymapSource>(applicationX11Connection());
    if (name == "own-keymap") {
        own = xcb_connect(nullptr, nullptr);
        return std::make_unique<X11KeymapSource>(own);
    }
    if (name == "raw" || name == "raw-held")
        return X11RawKeySource::open();
    return nullptr;
}

// Whether the source, just told to listen, shows any key held; this read is its first look.
bool anyKeyHeld(KeyStateSource& source) {
    KeyStates states{};
    source.readKeyStates(states);
    return std::any_of(states.begin(), states.end(), [](std::uint8_t state) { return state != 0; });
}

constexpr int listenCycles = 200;
constexpr int commandSpacingMs = 20;

} // namespace

int main(int argc, char** argv) {
    const std::string_view name = argc == 3 ? argv[1] : "";
    int seconds = 0;
    if (argc != 3 || !readCount(argv[2], 1, seconds) ||
        (name != "none" && name != "keymap" && name != "own-keymap" && name != "raw" &&
         name != "raw-held")) {
        std::fprintf(stderr, "usage: %s none|keymap|own-keymap|raw|raw-held <seconds>\n", argv[0]);
        return 2;
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    xcb_connection_t* own = nullptr;
    const std::unique_ptr<KeyStateSource> reader = makeReader(name, own);
    if (name != "none" && !reader) {
        std::fprintf(stderr, "%s: no such reader on this display\n", argv[0]);
        return 1;
    }
    std::unique_ptr<SnapshotInputLibrary> library;
    if (reader)
        library = std::make_unique<SnapshotInputLibrary>(*reader);
    cdkeyboard keyboard(library.get());
    KeyboardInit(keyboard);
    // Read as the game reads while it plays.
    if (reader)
        reader->setListening(true);
    const bool raw = name == "raw" || name == "raw-held";
    if (raw && anyKeyHeld(*reader) != (name == "raw-held")) {
        std::fprintf(stderr, "%s: %s\n", argv[0],
                     name == "raw" ? "a key is held on this display" : "no key is held down");
        return 1;
    }
    std::unique_ptr<ListenCycles> cycles;
    if (raw)
        cycles = std::make_unique<ListenCycles>(*reader, keyboard, listenCycles, commandSpacingMs);

    std::vector<double> pollUs;
    bool recording = true;
    Pacer pacer(
        [&] {
            const long long before = bench_clock::monotonicNs();
            InputClear(keyboard);
            KeyboardPoll(keyboard);
            if (recording)
                pollUs.push_back(static_cast<double>(bench_clock::monotonicNs() - before) / 1e3);
            return controlTickMs * 1000;
        },
        [](int) { return true; });
    pacer.wake();
    std::printf("ready %s\n", argv[1]);
    std::fflush(stdout);
    QTimer::singleShot(seconds * 1000, [&] {
        recording = false;
        std::printf("polls %zu %.1f %.1f %.1f\n", pollUs.size(), percentiles::median(pollUs),
                    percentiles::nearestRank(pollUs, 95),
                    pollUs.empty() ? 0.0 : *std::max_element(pollUs.begin(), pollUs.end()));
        std::fflush(stdout);
        if (cycles)
            cycles->run([](const char* line) {
                std::printf("%s\n", line);
                std::fflush(stdout);
            });
    });
    const int result = QApplication::exec();
    if (own != nullptr)
        xcb_disconnect(own);
    return result;
}
