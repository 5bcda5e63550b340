// Counts, tick by tick, each side's returns and the points lost in the very tick of a return: the
// paddle met the ball only once it was past the goal line, so the return cannot save the point.
#pragma once

#include "GameState.h"

#include <cstdint>

class RallyCounter {
public:
    explicit RallyCounter(const GameState& state) : state_(state), before_(read(state)) {}

    // Compares the state with the one seen after the previous tick.
    void afterTick();

    std::int64_t leftReturns() const { return leftReturns_; }
    std::int64_t rightReturns() const { return rightReturns_; }
    // Points the left side lost in a tick where it returned the ball, and the same for the right.
    std::int64_t leftLostOnReturn() const { return leftLostOnReturn_; }
    std::int64_t rightLostOnReturn() const { return rightLostOnReturn_; }

private:
    struct Seen {
        bool leftHitArmed;
        bool rightHitArmed;
        bool ballLeft;
        std::int64_t leftPoints;
        std::int64_t rightPoints;
    };
    static Seen read(const GameState& s) {
        return {s.LeftHitArmed, s.RightHitArmed, s.BallLeft, s.Score1, s.Score2};
    }

    const GameState& state_;
    Seen before_;
    std::int64_t leftReturns_ = 0;
    std::int64_t rightReturns_ = 0;
    std::int64_t leftLostOnReturn_ = 0;
    std::int64_t rightLostOnReturn_ = 0;
};
