// Checks the invariants the game's rules keep, after every tick and after every event, and keeps
// the first one that breaks.
#pragma once

#include "GameWindow.h"

#include <cstdint>
#include <functional>
#include <string>

struct SimulatedGame;

class RulesChecker {
public:
    // `onBroken`, when given, hears of each broken rule as it is found.
    explicit RulesChecker(const SimulatedGame& sim,
                          std::function<void(const std::string&)> onBroken = {})
        : sim_(sim), onBroken_(std::move(onBroken)) {}

    void afterTick(GameTimer timer);
    // After an event (ticks included in it already checked); `newGame` when it was New, which
    // resets the scores.
    void afterEvent(bool newGame);
    // The game was put back to an earlier state (a rollback): its scores are where the checks of
    // points start again.
    void afterRestore();

    // What broke first; empty while every rule has held.
    const std::string& broken() const { return broken_; }

private:
    void checkPaddlesInField();
    void checkMotionIntervals();
    void checkGameState();
    void checkPointsOfTick(GameTimer timer);
    void fail(const std::string& what);

    const SimulatedGame& sim_;
    std::function<void(const std::string&)> onBroken_;
    std::string broken_;
    std::int64_t score1_ = 0;
    std::int64_t score2_ = 0;
};
