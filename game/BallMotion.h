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
    void speedChangeOnReturn();
    void serve();

    GameState& state_;
    GameWindow& window_;
    Random& random_;
    ComputerPlayers& players_;
};
