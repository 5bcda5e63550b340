// The two sides of the field and what of the game state belongs to each.
#pragma once

#include "GameState.h"
#include "GameTerms.h"
#include "GameWindow.h"

#include <type_traits>

enum class Side { Left, Right };

// Both sides, in the order the game handles them: player 1's left paddle first.
constexpr Side bothSides[] = {Side::Left, Side::Right};

// One side's paddle, controls, return arming, score and computer player's memory, as references
// into the game state (read-only ones into a const state), with the side's score item and name.
template <typename State> struct SideView {
    template <typename T> using Ref = std::conditional_t<std::is_const_v<State>, const T&, T&>;

    Ref<std::int32_t> PaddleY;
    Ref<bool> AIEnabled;
    Ref<std::uint8_t> AILevel;
    Ref<bool> Mouse;
    Ref<std::uint8_t> KeyUp;
    Ref<std::uint8_t> KeyDown;
    Ref<bool> HitArmed;
    Ref<std::int64_t> Score;
    Ref<bool> AIIdle;
    Ref<bool> AISampled;
    Ref<std::int32_t> AIX1;
    Ref<std::int32_t> AIY1;
    Ref<std::int32_t> AIX2;
    Ref<std::int32_t> AIY2;
    Ref<std::int32_t> AITargetY;
    Ref<std::uint8_t> AISteps;
    ScoreItem scoreItem;
    const char* playerName;
};
using SideState = SideView<GameState>;
using ConstSideState = SideView<const GameState>;

// The one mapping of the state's names to the sides: a name with 1 (or Left) belongs to the left
// side, with 2 (or Right) to the right side. Always inlined, so that a view costs only the fields
// its user reads: the ticks build several each.
template <typename State>
[[gnu::always_inline]] inline SideView<State> sideState(State& s, Side side) {
    const bool left = side == Side::Left;
    return {
        .PaddleY = left ? s.Paddle1Y : s.Paddle2Y,
        .AIEnabled = left ? s.AI1Enabled : s.AI2Enabled,
        .AILevel = left ? s.AI1Level : s.AI2Level,
        .Mouse = left ? s.Mouse1 : s.Mouse2,
        .KeyUp = left ? s.Key1Up : s.Key2Up,
        .KeyDown = left ? s.Key1Down : s.Key2Down,
        .HitArmed = left ? s.LeftHitArmed : s.RightHitArmed,
        .Score = left ? s.Score1 : s.Score2,
        .AIIdle = left ? s.AI1Idle : s.AI2Idle,
        .AISampled = left ? s.AI1Sampled : s.AI2Sampled,
        .AIX1 = left ? s.AI1X1 : s.AI2X1,
        .AIY1 = left ? s.AI1Y1 : s.AI2Y1,
        .AIX2 = left ? s.AI1X2 : s.AI2X2,
        .AIY2 = left ? s.AI1Y2 : s.AI2Y2,
        .AITargetY = left ? s.AI1TargetY : s.AI2TargetY,
        .AISteps = left ? s.AI1Steps : s.AI2Steps,
        .scoreItem = left ? ScoreItem::N13 : ScoreItem::N14,
        .playerName = left ? playerNames[0] : playerNames[1],
    };
}

// The side the ball flies toward.
inline Side sideBallMovesToward(const GameState& s) {
    return s.BallLeft ? Side::Left : Side::Right;
}
