// Every variable of the game: settings, play state and the computer players' memory.
#pragma once

#include <cstdint>

struct GameState {
    // Settings: changed only by the settings dialog and the key binding window.
    std::uint8_t PaddleSpeed = 3;   // pixels a paddle moves per control tick
    std::uint8_t BallSpeedMode = 0; // a SpeedMode (GameTerms.h)
    bool AI1Enabled = false;
    bool AI2Enabled = false;
    std::uint8_t AI1Level = 0; // a ComputerLevel (GameTerms.h)
    std::uint8_t AI2Level = 0;
    bool Mouse1 = false;
    bool Mouse2 = false;
    std::uint8_t Key1Up = 30;    // A
    std::uint8_t Key1Down = 44;  // Z
    std::uint8_t Key2Up = 200;   // Up arrow
    std::uint8_t Key2Down = 208; // Down arrow

    // Play state: sprites' left and top edges in client pixels, the ball's direction and step
    // (pixels per motion tick), the scores, and whether each paddle may return the ball.
    std::int32_t Paddle1Y = 0;
    std::int32_t Paddle2Y = 0;
    std::int32_t BallX = 0;
    std::int32_t BallY = 0;
    bool BallLeft = false;
    bool BallUp = false;
    std::uint8_t BallStep = 1;
    std::int64_t Score1 = 0;
    std::int64_t Score2 = 0;
    bool LeftHitArmed = true;
    bool RightHitArmed = true;
    bool GameStopped = false;

    // The computer players' memory: survives New and End.
    bool AI1Idle = true;
    bool AI2Idle = true;
    bool AI1Sampled = false;
    bool AI2Sampled = false;
    // Each player's two samples of the ball's place, (X1, Y1) and then (X2, Y2).
    std::int32_t AI1X1 = 0;
    std::int32_t AI1Y1 = 0;
    std::int32_t AI1X2 = 0;
    std::int32_t AI1Y2 = 0;
    std::int32_t AI2X1 = 0;
    std::int32_t AI2Y1 = 0;
    std::int32_t AI2X2 = 0;
    std::int32_t AI2Y2 = 0;
    // The row each predicts the ball meets its side at, and its control ticks spent steering there.
    std::int32_t AI1TargetY = 0;
    std::int32_t AI2TargetY = 0;
    std::uint8_t AI1Steps = 0;
    std::uint8_t AI2Steps = 0;

    bool operator==(const GameState&) const = default;
};
