// The game on simulated time with scripted keys and random numbers, for tick-by-tick tests.
#pragma once

#include "FakeDirectInput.h"
#include "ScriptedRandom.h"
#include "SimulatedGame.h"

// The game as start-up leaves it: created, stopped.
struct CreatedGame {
    FakeDirectInput input;
    ScriptedRandom random;
    SimulatedGame sim{&input, &random};
    GameState& s = sim.state;
    VirtualClockWindow& window = sim.window;
    Game& game = sim.game;

    std::uint32_t interval(GameTimer timer) const { return window.timerInterval(timer); }
};

// A game just started with New.
struct RulesFixture : CreatedGame {
    RulesFixture() { game.New(); }
};
