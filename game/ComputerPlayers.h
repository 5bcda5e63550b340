// The computer players: each side's steering in the control tick and its sampling of the ball's
// path in the horizontal motion tick.
#pragma once

#include "Side.h"

class GameWindow;

class ComputerPlayers {
public:
    ComputerPlayers(GameState& state, const GameWindow& window) : state_(state), window_(window) {}

    // Moves the side's paddle as its level does (ComputerLevel).
    void AISteer(Side side);
    // Takes the first sample of the ball, or the second one and predicts where it meets the side.
    void AISample(Side side);
    // Forgets the side's samples and prediction: it samples the ball anew.
    void resetAim(Side side);

private:
    GameState& state_;
    const GameWindow& window_;
};
