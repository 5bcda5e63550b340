// The game on this machine: its local session, paced on the real clock by the game's pacer, shown
// in the main window. It reads the window's size as the field's, and the clock for every new
// game's seed.
#pragma once

#include "LocalSession.h"
#include "Pacer.h"

struct GameState;
struct cdkeyboard;
class TForm1;

class LocalGame {
public:
    // Opens the keyboard and shows the game, stopped, in the main window.
    LocalGame(const GameState& settings, cdkeyboard& keyboard, TForm1& form1);

    LocalSession& session() { return session_; }
    Pacer& pacer() { return pacer_; }
    // The main window shows this game again (after a match over a network).
    void showInWindow();
    // Ends a game that runs or is paused, at once: a match over a network takes the window.
    void endNow();

private:
    TForm1& form1_;
    LocalSession session_;
    Pacer pacer_;
    bool shown_ = true;
};
