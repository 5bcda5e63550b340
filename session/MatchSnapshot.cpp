#include "MatchSnapshot.h"

#include "CanonicalBytes.h"
#include "GameStateEncoding.h"

std::uint64_t snapshotHash(const MatchSnapshot& snapshot) {
    CanonicalBytes bytes;
    addGameState(bytes, snapshot.game);
    const VirtualClockWindow::Clock& clock = snapshot.clock;
    for (const auto& timer : clock.timers) {
        bytes.add(timer.setting.interval());
        bytes.add(timer.setting.enabled());
        bytes.add(timer.due);
    }
    bytes.add(clock.now);
    bytes.add(clock.width);
    bytes.add(clock.height);
    bytes.add(clock.border == BorderStyle::Single);
    bytes.add(clock.pauseChecked);
    bytes.add(snapshot.randomSeed);
    bytes.add(snapshot.matchSeed);
    for (std::uint8_t moves : snapshot.pointerMoves)
        bytes.add(moves);
    bytes.add(snapshot.refusedSettings);
    return fnv1a64(bytes.bytes());
}

std::uint64_t chainedHash(std::uint64_t previous, std::uint64_t state) {
    CanonicalBytes bytes;
    bytes.add(previous);
    bytes.add(state);
    return fnv1a64(bytes.bytes());
}
