// Plays a simulated game on, tick by tick, until its two scores add up to a number of points.
#pragma once

#include <cstdint>
#include <functional>

struct SimulatedGame;

enum class MatchEnd {
    Played,        // the points were reached
    Stalled,       // no point for the stall limit of simulated time
    TimersStopped, // no game timer ran any more
    Interrupted,   // the caller's check said to stop
};

// Steps `sim` until Score1 + Score2 reaches `points`; stops early when `stallMs` of simulated time
// pass without a point, when no game timer runs, or when `carryOn`, asked after every tick, says
// no.
MatchEnd playToPoints(SimulatedGame& sim, std::int64_t points, std::uint64_t stallMs,
                      const std::function<bool()>& carryOn = {});
