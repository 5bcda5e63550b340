#include "PaddleControl.h"

#include "FieldGeometry.h"
#include "GameWindow.h"
#include "Int32.h"
#include "cdkeyboard.h"

#include <string>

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
    driveSide(Side::Left);
    driveSide(Side::Right);

    // The tests against 0 come first: in a window lower than 95 both paddles end at H - 95.
    GameState& s = state_;
    const std::int32_t bottom = field::paddleBottomLimit(window_.outerHeight());
    if (s.Paddle1Y < 0)
        s.Paddle1Y = 0;
    if (s.Paddle2Y < 0)
        s.Paddle2Y = 0;
    if (s.Paddle1Y > bottom)
        s.Paddle1Y = bottom;
    if (s.Paddle2Y > bottom)
        s.Paddle2Y = bottom;

    window_.setScoreCaption(ScoreItem::N13, "1 игрок:" + std::to_string(s.Score1));
    window_.setScoreCaption(ScoreItem::N14, "2 игрок:" + std::to_string(s.Score2));
}

void PaddleControl::FormMouseMove(std::int32_t y) {
    if (!window_.timerEnabled(GameTimer::T1))
        return;
    // The pointer stands on the paddle's middle row; nothing is clamped until the next control
    // tick.
    const std::int32_t top = i32::sub(y, 20);
    if (state_.Mouse1 && !state_.AI1Enabled)
        state_.Paddle1Y = top;
    if (state_.Mouse2 && !state_.AI2Enabled)
        state_.Paddle2Y = top;
}
