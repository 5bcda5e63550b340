// A match's whole state at the start of a control tick, by value: the game state, the window's
// clock and timers, the random generator and the match's seed, the pointer counts last applied and
// the Settings inputs refused so far. Restoring it and running the same inputs gives the same
// match, bit for bit.
#pragma once

#include "GameState.h"
#include "VirtualClockWindow.h"

#include <array>
#include <cstdint>

struct MatchSnapshot {
    GameState game;
    VirtualClockWindow::Clock clock;
    std::uint32_t randomSeed = 0;
    // In the hash, so that two matches of different seeds part at their first tick, not at their
    // first draw.
    std::uint64_t matchSeed = 0;
    std::array<std::uint8_t, 2> pointerMoves{};
    // Settings inputs that came while a game ran or was paused, and were dropped.
    std::uint64_t refusedSettings = 0;
};

// The snapshot's hash, the same on every machine: 64-bit FNV-1a over its canonical bytes (every
// field at a fixed width, little-endian, in the order declared), never over raw memory.
std::uint64_t snapshotHash(const MatchSnapshot& snapshot);

// A hash that stands for a run of ticks: the hash of the run up to the tick before (0 before the
// first) and of the state after this tick, as 16 little-endian bytes, through FNV-1a 64. Two
// machines whose chained hashes of a tick agree agree on every tick up to it.
std::uint64_t chainedHash(std::uint64_t previous, std::uint64_t state);
