// Checks the invariants the game's rules keep, after every tick and after every event, and aborts
// with a message on stderr when one breaks.
#pragma once

#include "GameWindow.h"

#include <cstdint>

struct SimulatedGame;

class RulesChecker {
public:
    explicit RulesChecker(const SimulatedGame& sim) : sim_(sim) {}

    void afterTick(GameTimer timer);
    // After an event (ticks included in it already checked); `newGame` when it was New, which
    // resets the scores.
    void afterEvent(bool newGame);

private:
    void checkPaddlesInField() const;
    void checkMotionIntervals() const;
    void checkGameState() const;
    void checkPointsOfTick(GameTimer timer);

    const SimulatedGame& sim_;
    std::int64_t score1_ = 0;
    std::int64_t score2_ = 0;
};
