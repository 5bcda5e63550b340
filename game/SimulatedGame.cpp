/*
 * Builds a game on a virtual window whose ticks call the game's own handlers. Without a given
 * random source, seed 5 at 20 ms reseeds with 20 * 1000003 + 5 = 20000065.
 */
#include "SimulatedGame.h"

SimulatedGame::SimulatedGame(DirectInputLibrary* keyboardLibrary, Random* random,
                             std::uint64_t seed)
    : keyboard(keyboardLibrary),
      // The real game seeds from a nanosecond counter; simulated milliseconds stand in for it.
      clockRandom([this, seed] { return window.now() * 1000003ULL + seed; }),
      game(state, window, keyboard, random ? *random : clockRandom) {
    // The handler keeps this, so the object must stay where it was built.
    window.setTickHandler([this](GameTimer timer) {
        switch (timer) {
        case GameTimer::T1:
            game.T1Timer();
            break;
        case GameTimer::T2:
            game.T2Timer();
            break;
        case GameTimer::T3:
            game.T3Timer();
            break;
        }
    });
    game.FormCreate();
    game.plays().addListener(keyReads);
}
