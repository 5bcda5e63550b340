#include "PaddleControl.h"

#include "FieldGeometry.h"
#include "GameWindow.h"
#include "Int32.h"
#include "cdkeyboard.h"

void PaddleControl::driveSide(Side side) {
    SideState s = sideState(state_, side);
    if (s.AIEnabled) {
        players_.AISteer(side);
        return;
    }
    // Two independent tests: with both keys held the moves cancel out.
    if (keyboard_.Keys[s.KeyUp])
        s.PaddleY = i32::sub(s.PaddleY, state_.PaddleSpeed);
    if (keyboard_.Keys[s.KeyDown])
        s.PaddleY = i32::add(s.PaddleY, state_.PaddleSpeed);
}

void PaddleControl::T1Timer() {
    InputClear(keyboard_);
    KeyboardPoll(keyboard_);
    for (Side side : bothSides)
        driveSide(side);

    // The test against 0 comes first: in a window lower than paddleBottomMargin a paddle ends at
    // paddleBottomLimit, above the field's top.
    const std::int32_t bottom = field::paddleBottomLimit(window_.outerHeight());
    for (Side side : bothSides) {
        std::int32_t& y = sideState(state_, side).PaddleY;
        if (y < 0)
            y = 0;
        if (y > bottom)
            y = bottom;
    }

    for (Side side : bothSides) {
        const SideState s = sideState(state_, side);
        window_.showScore(s.scoreItem, s.Score);
    }
}

void PaddleControl::FormMouseMove(std::int32_t y) {
    for (Side side : bothSides)
        followPointer(side, y);
}

void PaddleControl::followPointer(Side side, std::int32_t y) {
    if (!window_.timerEnabled(GameTimer::T1))
        return;
    // The pointer stands on the paddle's middle row; nothing is clamped until the next control
    // tick.
    if (SideState s = sideState(state_, side); s.Mouse && !s.AIEnabled)
        s.PaddleY = i32::sub(y, field::paddleMiddle);
}
