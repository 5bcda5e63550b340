// A running game on simulated time with scripted keys and random numbers, for tick-by-tick tests.
#pragma once

#include "FakeDirectInput.h"
#include "ScriptedRandom.h"
#include "SimulatedGame.h"

struct RulesFixture {
    FakeDirectInput input;
    ScriptedRandom random;
    SimulatedGame sim{&input, &random};
    GameState& s = sim.state;
    VirtualClockWindow& window = sim.window;
    Game& game = sim.game;

    RulesFixture() { game.New(); }

    std::uint32_t interval(GameTimer timer) const { return window.timerInterval(timer); }
};
