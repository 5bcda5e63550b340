#include "ComputerPlayers.h"

#include "FieldGeometry.h"
#include "GameWindow.h"
#include "Int32.h"

#include <cmath>

namespace {

// The straight line through two samples, at column x: the product of the two 32-bit differences,
// divided in double and anchored in double, rounded half to even.
std::int32_t lineHeightAt(std::int32_t x, std::int32_t anchorX, std::int32_t anchorY,
                          std::int32_t otherX, std::int32_t otherY) {
    const std::int32_t product = i32::mul(i32::sub(x, anchorX), i32::sub(otherY, anchorY));
    const double height =
        static_cast<double>(product) / static_cast<double>(i32::sub(otherX, anchorX)) + anchorY;
    // rint rounds halves to even under the default rounding mode; the result wraps like a 32-bit
    // store.
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::int64_t>(std::rint(height))));
}

} // namespace

void ComputerPlayers::AISteer(Side side) {
    SideState s = sideState(state_, side);
    switch (s.AILevel) {
    case WeakLevel: {
        const bool ballComing = sideBallMovesToward(state_) == side;
        if (!ballComing || s.AIIdle)
            return;
        // First up, then down from where the first test left it: the paddle settles in a band.
        if (i32::add(s.PaddleY, field::paddleMiddle) > s.AITargetY)
            s.PaddleY = i32::sub(s.PaddleY, state_.PaddleSpeed);
        if (s.AITargetY > s.PaddleY)
            s.PaddleY = i32::add(s.PaddleY, state_.PaddleSpeed);
        if (s.AISteps == weakLastSteerStep)
            s.AIIdle = true;
        else
            ++s.AISteps;
        return;
    }
    case MediumLevel:
        if (i32::sub(state_.BallY, field::paddleMiddle) < s.PaddleY)
            s.PaddleY = i32::sub(s.PaddleY, state_.PaddleSpeed);
        if (state_.BallY > s.PaddleY)
            s.PaddleY = i32::add(s.PaddleY, state_.PaddleSpeed);
        return;
    case HardLevel:
        s.PaddleY = i32::sub(state_.BallY, field::paddleMiddle);
        return;
    default:
        return;
    }
}

void ComputerPlayers::AISample(Side side) {
    SideState s = sideState(state_, side);
    if (!s.AIIdle)
        return;
    if (!s.AISampled) {
        s.AIX1 = state_.BallX;
        s.AIY1 = state_.BallY;
        s.AISampled = true;
        return;
    }
    s.AIX2 = state_.BallX;
    s.AIY2 = state_.BallY;
    s.AIIdle = false;
    s.AISteps = 0;
    if (s.AIX2 == s.AIX1)
        return;
    // The left side anchors its line at the first sample and meets X = 0; the right side anchors
    // at the second sample and meets X = W.
    if (side == Side::Left)
        s.AITargetY = lineHeightAt(0, s.AIX1, s.AIY1, s.AIX2, s.AIY2);
    else
        s.AITargetY = lineHeightAt(field::rightAimColumn(window_.outerWidth()), s.AIX2, s.AIY2,
                                   s.AIX1, s.AIY1);
}

void ComputerPlayers::resetAim(Side side) {
    SideState s = sideState(state_, side);
    s.AIIdle = true;
    s.AISampled = false;
}
