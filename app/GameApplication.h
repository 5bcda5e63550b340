// Start-up: builds the game state, the keyboard and the five windows, and runs the message loop.
#pragma once

#include <functional>

struct GameState;
struct cdkeyboard;
class TForm1;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

// Everything start-up made, for a hook to look at.
struct GameParts {
    GameState& state;
    cdkeyboard& keyboard;
    TForm1& Form1;
    TForm3& Form3;
    TForm4& Form4;
    TForm5& Form5;
    TForm6& Form6;
};

// Runs the game until the main window closes; returns the process's exit code. `hook`, if given,
// runs once everything is made, before the main window is shown.
int runGame(const char* programPath, const std::function<void(GameParts&)>& hook = {});
