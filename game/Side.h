// The two sides of the field and what of the game state belongs to each.
#pragma once

#include "GameState.h"

enum class Side { Left, Right };

// One side's paddle, controls and computer player's aim, as references into the game state.
struct SideState {
    std::int32_t& PaddleY;
    const bool& AIEnabled;
    const std::uint8_t& AILevel;
    const bool& Mouse;
    const std::uint8_t& KeyUp;
    const std::uint8_t& KeyDown;
    bool& AIIdle;
    bool& AISampled;
    std::int32_t& AIX1;
    std::int32_t& AIY1;
    std::int32_t& AIX2;
    std::int32_t& AIY2;
    std::int32_t& AITargetY;
    std::uint8_t& AISteps;
};

inline SideState sideState(GameState& s, Side side) {
    if (side == Side::Left)
        return {s.Paddle1Y, s.AI1Enabled, s.AI1Level,   s.Mouse1,  s.Key1Up,
                s.Key1Down, s.AI1Idle,    s.AI1Sampled, s.AI1X1,   s.AI1Y1,
                s.AI1X2,    s.AI1Y2,      s.AI1TargetY, s.AI1Steps};
    return {s.Paddle2Y,   s.AI2Enabled, s.AI2Level, s.Mouse2, s.Key2Up, s.Key2Down,   s.AI2Idle,
            s.AI2Sampled, s.AI2X1,      s.AI2Y1,    s.AI2X2,  s.AI2Y2,  s.AI2TargetY, s.AI2Steps};
}

// The side the ball flies toward.
inline Side sideBallMovesToward(const GameState& s) {
    return s.BallLeft ? Side::Left : Side::Right;
}
