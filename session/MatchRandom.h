// The random numbers of a match: the game's own generator, re-seeded at each horizontal tick from
// the seed both machines agree on and the virtual clock, never from a wall clock. The two are mixed
// (splitmix64's finaliser), so that the seeds of ticks a few milliseconds apart are as unrelated
// as the real game's readings of a nanosecond counter.
#pragma once

#include "Random.h"
#include "VirtualClockWindow.h"

class MatchRandom : public ClockSeededRandom {
public:
    // The clock must outlive the generator.
    MatchRandom(std::uint64_t matchSeed, const VirtualClockWindow& clock)
        : ClockSeededRandom([matchSeed, &clock] { return mixedSeed(matchSeed, clock.now()); }) {}

    static std::uint64_t mixedSeed(std::uint64_t matchSeed, std::uint64_t nowMs);
};
