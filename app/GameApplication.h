// Start-up: builds the game state, the keyboard with the gamepads and the five windows, and runs
// the message loop.
#pragma once

#include <functional>

class KeyboardBackend;
class NetworkPlay;
class SdlPads;
struct GameState;
struct GameWindows;
struct cdkeyboard;

// Everything start-up made, for a hook to look at.
struct GameParts {
    GameState& state;
    cdkeyboard& keyboard;
    KeyboardBackend& backend;
    SdlPads& pads;
    GameWindows& windows;
    // The network game asked for on the command line; null for a game on this machine.
    NetworkPlay* network;
};

// Runs the game until the main window closes; returns the process's exit code. The arguments are
// the command line's (see CommandLine.h). `hook`, if given, runs once everything is made, before
// the main window is shown.
int runGame(int argc, char** argv, const std::function<void(GameParts&)>& hook = {});
