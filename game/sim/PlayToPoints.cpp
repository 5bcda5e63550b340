// The match loop: one tick at a time, watching the points and the time since the last one.
#include "PlayToPoints.h"

#include "SimulatedGame.h"

MatchEnd playToPoints(SimulatedGame& sim, std::int64_t points, std::uint64_t stallMs,
                      const std::function<bool()>& carryOn) {
    const GameState& s = sim.state;
    std::int64_t scored = s.Score1 + s.Score2;
    std::uint64_t lastPointAt = sim.window.now();
    while (scored < points) {
        if (!sim.window.step())
            return MatchEnd::TimersStopped;
        if (carryOn && !carryOn())
            return MatchEnd::Interrupted;
        if (const std::int64_t now = s.Score1 + s.Score2; now != scored) {
            scored = now;
            lastPointAt = sim.window.now();
        } else if (sim.window.now() - lastPointAt > stallMs) {
            return MatchEnd::Stalled;
        }
    }
    return MatchEnd::Played;
}
