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
        : ClockSeededRandom([this, &clock] { return mixedSeed(matchSeed_, clock.now()); }),
          matchSeed_(matchSeed) {}
    // Its clock reader holds this generator: a copy would read the original's seed.
    MatchRandom(const MatchRandom&) = delete;
    MatchRandom& operator=(const MatchRandom&) = delete;

    // The match's seed, for a snapshot of the match.
    std::uint64_t matchSeed() const { return matchSeed_; }
    void setMatchSeed(std::uint64_t seed) { matchSeed_ = seed; }

    static std::uint64_t mixedSeed(std::uint64_t matchSeed, std::uint64_t nowMs);

private:
    std::uint64_t matchSeed_;
};
