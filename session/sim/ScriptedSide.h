// A made-up player for tests and benchmarks, the same on every run of a seed: it holds its keys in
// spells of a few ticks, moves its pointer while it plays by mouse, and now and then pauses, ends a
// game, changes the settings and how it plays, and starts again. The left side starts the first
// game. Its inputs depend only on its seed and tick, so that a session feeds it at any pace.
#pragma once

#include "SideInput.h"
#include "SplitMix64.h"

#include <cstdint>

class ScriptedSide {
public:
    ScriptedSide(std::uint64_t seed, bool startsTheGame) : draws_(seed), starts_(startsTheGame) {}

    // The input for the next tick this side samples.
    SideInput next();

private:
    // A number below n, each equally likely enough for a script.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(draws_.next() % n); }
    void newSpellOfKeys();
    void changeControl();

    SplitMix64 draws_;
    bool starts_;
    std::uint64_t ticks_ = 0;
    SideInput held_;
    std::uint32_t spellLeft_ = 0;
    // Commands still to give, one a tick: the last one first.
    MatchCommand queued_[2]{};
    int queuedCount_ = 0;
    std::uint8_t queuedSpeed_ = 0;
    std::uint8_t queuedMode_ = 0;
    std::uint32_t pauseLeft_ = 0;
};
