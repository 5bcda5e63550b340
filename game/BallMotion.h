// The ball: vertical motion and bounce, horizontal motion, returns, speed changes, points, serve.
#pragma once

#include "ComputerPlayers.h"

class GameWindow;
class Random;

class BallMotion {
public:
    BallMotion(GameState& state, GameWindow& window, Random& random, ComputerPlayers& players)
        : state_(state), window_(window), random_(random), players_(players) {}

    void T2Timer();
    void T3Timer();

private:
    // Whether the ball is past the side's return line, in front of its paddle.
    bool atPaddle(Side side) const;
    // The side's paddle sends the ball back when it is armed and the ball is at it.
    void returnBy(Side side);
    void speedChangeOnReturn();
    void pointFor(Side side);
    void serve();

    GameState& state_;
    GameWindow& window_;
    Random& random_;
    ComputerPlayers& players_;
};
