// The computer players: each side's steering in the control tick and its sampling of the ball's
// path in the horizontal motion tick.
#pragma once

#include "Side.h"

class GameWindow;

class ComputerPlayers {
public:
    ComputerPlayers(GameState& state, const GameWindow& window) : state_(state), window_(window) {}

    // Moves the side's paddle by its level: 0 weak (toward its prediction, 11 ticks per aim),
    // 1 medium (follows the ball's height by the paddle speed), 2 hard (at the ball's height).
    void AISteer(Side side);
    // Takes the first sample of the ball, or the second one and predicts where it meets the side.
    void AISample(Side side);

private:
    GameState& state_;
    const GameWindow& window_;
};
