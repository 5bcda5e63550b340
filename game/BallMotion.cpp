#include "BallMotion.h"

#include "FieldGeometry.h"
#include "GameWindow.h"
#include "Int32.h"
#include "Random.h"

namespace {

// A step that would pass the largest stays there: wrapping to 0 would stop the ball for good.
void growStep(std::uint8_t& step) {
    if (step < largestBallStep)
        ++step;
}

} // namespace

void BallMotion::T2Timer() {
    GameState& s = state_;
    s.BallY = s.BallUp ? i32::sub(s.BallY, s.BallStep) : i32::add(s.BallY, s.BallStep);
    if (s.BallY < 0 || s.BallY > field::bottomBounceLine(window_.outerHeight()))
        s.BallUp = !s.BallUp;
}

void BallMotion::T3Timer() {
    GameState& s = state_;
    random_.reseedFromClock();

    s.BallX = s.BallLeft ? i32::sub(s.BallX, s.BallStep) : i32::add(s.BallX, s.BallStep);
    players_.AISample(sideBallMovesToward(s));

    for (Side side : bothSides)
        returnBy(side);
    if (s.BallX < 0)
        pointFor(Side::Right);
    if (s.BallX > field::rightGoalLine(window_.outerWidth()))
        pointFor(Side::Left);
}

bool BallMotion::atPaddle(Side side) const {
    const std::int32_t x = state_.BallX;
    const std::int32_t y = state_.BallY;
    const std::int32_t paddleY = sideState(state_, side).PaddleY;
    const bool pastReturnLine = side == Side::Left
                                    ? x < field::leftReturnZone
                                    : x > field::rightReturnLine(window_.outerWidth());
    return pastReturnLine && i32::sub(paddleY, field::reachAbovePaddle) < y &&
           y < i32::add(paddleY, field::reachBelowPaddle);
}

void BallMotion::returnBy(Side side) {
    if (!atPaddle(side) || !sideState(state_, side).HitArmed)
        return;
    // Only the other side can return the ball next.
    for (Side each : bothSides)
        sideState(state_, each).HitArmed = each != side;
    state_.BallLeft = !state_.BallLeft;
    speedChangeOnReturn();
    players_.resetAim(side);
}

void BallMotion::speedChangeOnReturn() {
    GameState& s = state_;
    switch (s.BallSpeedMode) {
    case RandomSpeed:
        s.BallStep = static_cast<std::uint8_t>(random_.oneTo(largestRandomStep));
        window_.setTimerInterval(GameTimer::T2, random_.oneTo(motionIntervalMs));
        window_.setTimerInterval(GameTimer::T3, random_.oneTo(motionIntervalMs));
        break;
    case IncreasingSpeed:
        if (const std::uint32_t interval = window_.timerInterval(GameTimer::T3); interval > 1) {
            window_.setTimerInterval(GameTimer::T3, interval - increasingIntervalStep);
        } else {
            window_.setTimerInterval(GameTimer::T3, motionIntervalMs);
            growStep(s.BallStep);
        }
        window_.setTimerInterval(GameTimer::T2, random_.oneTo(motionIntervalMs));
        break;
    case FastIncreasingSpeed:
        window_.setTimerInterval(GameTimer::T2, random_.oneTo(motionIntervalMs));
        window_.setTimerInterval(GameTimer::T3, random_.oneTo(motionIntervalMs));
        growStep(s.BallStep);
        break;
    default: // SteadySpeed, and any other value, keeps the speed
        break;
    }
}

void BallMotion::pointFor(Side side) {
    ++sideState(state_, side).Score;
    serve();
}

void BallMotion::serve() {
    GameState& s = state_;
    s.LeftHitArmed = true;
    s.RightHitArmed = true;
    s.BallX = field::serveColumn(window_.outerWidth());
    s.BallY = field::serveRow(window_.outerHeight());
    s.BallStep = 1;
    if (s.BallSpeedMode == IncreasingSpeed) {
        window_.setTimerInterval(GameTimer::T3, motionIntervalMs);
        window_.setTimerInterval(GameTimer::T2, random_.oneTo(motionIntervalMs));
    } else if (s.BallSpeedMode == RandomSpeed || s.BallSpeedMode == FastIncreasingSpeed) {
        window_.setTimerInterval(GameTimer::T2, random_.oneTo(motionIntervalMs));
        window_.setTimerInterval(GameTimer::T3, random_.oneTo(motionIntervalMs));
    }
    s.BallLeft = !s.BallLeft;
    for (Side side : bothSides)
        players_.resetAim(side);
}
