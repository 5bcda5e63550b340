// The whole game on simulated time: state, keyboard record, window and commands, created as the
// real start-up creates them, with the timers driving the game's own tick handlers and the key
// reads following the game's report of whether it runs.
#pragma once

#include "Game.h"
#include "GameState.h"
#include "KeyReadDemand.h"
#include "Random.h"
#include "VirtualClockWindow.h"
#include "cdkeyboard.h"

struct SimulatedGame {
    // Keys come from `keyboardLibrary` (none: no key is ever held). Random numbers come from
    // `random`, or else from a generator re-seeded from the simulated clock shifted by `seed`.
    explicit SimulatedGame(DirectInputLibrary* keyboardLibrary = nullptr, Random* random = nullptr,
                           std::uint64_t seed = 0);

    GameState state;
    cdkeyboard keyboard;
    VirtualClockWindow window;
    ClockSeededRandom clockRandom;
    Game game;
    KeyReadDemand keyReads;
};
