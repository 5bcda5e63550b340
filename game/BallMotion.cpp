#include "BallMotion.h"

#include "FieldGeometry.h"
#include "GameWindow.h"
#include "Int32.h"
#include "Random.h"

namespace {

enum SpeedMode : std::uint8_t { randomSpeed = 0, increasingSpeed = 1, fastIncreasingSpeed = 2 };

constexpr std::uint32_t slowestInterval = 25;
constexpr std::uint32_t increasingIntervalStep = 4;
constexpr std::uint32_t largestRandomStep = 22;
constexpr std::int32_t leftReturnZone = 18; // the ball returns from the left while BallX < 18

// A step that would pass 255 stays at 255: wrapping to 0 would stop the ball for good.
void growStep(std::uint8_t& step) {
    if (step < 255)
        ++step;
}

bool inReturnWindow(std::int32_t ballY, std::int32_t paddleY) {
    return i32::sub(paddleY, 15) < ballY && ballY < i32::add(paddleY, 40);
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

    if (s.BallX < leftReturnZone && inReturnWindow(s.BallY, s.Paddle1Y) && s.LeftHitArmed) {
        s.LeftHitArmed = false;
        s.BallLeft = !s.BallLeft;
        s.RightHitArmed = true;
        speedChangeOnReturn();
        s.AI1Idle = true;
        s.AI1Sampled = false;
    }
    if (s.BallX > field::rightReturnLine(window_.outerWidth()) &&
        inReturnWindow(s.BallY, s.Paddle2Y) && s.RightHitArmed) {
        s.LeftHitArmed = true;
        s.BallLeft = !s.BallLeft;
        s.RightHitArmed = false;
        speedChangeOnReturn();
        s.AI2Idle = true;
        s.AI2Sampled = false;
    }
    if (s.BallX < 0) {
        ++s.Score2;
        serve();
    }
    if (s.BallX > field::rightGoalLine(window_.outerWidth())) {
        ++s.Score1;
        serve();
    }
}

void BallMotion::speedChangeOnReturn() {
    GameState& s = state_;
    switch (s.BallSpeedMode) {
    case randomSpeed:
        s.BallStep = static_cast<std::uint8_t>(random_.oneTo(largestRandomStep));
        window_.setTimerInterval(GameTimer::T2, random_.oneTo(slowestInterval));
        window_.setTimerInterval(GameTimer::T3, random_.oneTo(slowestInterval));
        break;
    case increasingSpeed:
        if (const std::uint32_t interval = window_.timerInterval(GameTimer::T3); interval > 1) {
            window_.setTimerInterval(GameTimer::T3, interval - increasingIntervalStep);
        } else {
            window_.setTimerInterval(GameTimer::T3, slowestInterval);
            growStep(s.BallStep);
        }
        window_.setTimerInterval(GameTimer::T2, random_.oneTo(slowestInterval));
        break;
    case fastIncreasingSpeed:
        window_.setTimerInterval(GameTimer::T2, random_.oneTo(slowestInterval));
        window_.setTimerInterval(GameTimer::T3, random_.oneTo(slowestInterval));
        growStep(s.BallStep);
        break;
    default:
        break;
    }
}

void BallMotion::serve() {
    GameState& s = state_;
    s.LeftHitArmed = true;
    s.RightHitArmed = true;
    s.BallX = field::serveColumn(window_.outerWidth());
    s.BallY = field::serveRow(window_.outerHeight());
    s.BallStep = 1;
    if (s.BallSpeedMode == increasingSpeed) {
        window_.setTimerInterval(GameTimer::T3, slowestInterval);
        window_.setTimerInterval(GameTimer::T2, random_.oneTo(slowestInterval));
    } else if (s.BallSpeedMode == randomSpeed || s.BallSpeedMode == fastIncreasingSpeed) {
        window_.setTimerInterval(GameTimer::T2, random_.oneTo(slowestInterval));
        window_.setTimerInterval(GameTimer::T3, random_.oneTo(slowestInterval));
    }
    s.BallLeft = !s.BallLeft;
    s.AI1Idle = true;
    s.AI1Sampled = false;
    s.AI2Idle = true;
    s.AI2Sampled = false;
}
