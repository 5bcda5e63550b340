// The game on this machine: its local session, paced on the real clock by the game's pacer, shown
// in the main window, and written to the run's recording when there is one. It reads the
// window's size as the field's, and the clock for every new game's seed.
#pragma once

#include "LocalSession.h"
#include "Pacer.h"

struct GameState;
struct cdkeyboard;
class RecordingFile;
class TForm1;

class LocalGame {
public:
    // Opens the keyboard and shows the game, stopped, in the main window. `recording`, when given,
    // is the run's (--record).
    LocalGame(const GameState& settings, cdkeyboard& keyboard, TForm1& form1,
              RecordingFile* recording = nullptr);

    LocalSession& session() { return session_; }
    Pacer& pacer() { return pacer_; }
    // The main window shows this game again, after a match over a network: a new match, as at
    // start-up.
    void returnToWindow();
    // Ends a game that runs or is paused, at once: a match over a network takes the window.
    void endNow();

private:
    void showInWindow();
    void beginRecording();

    TForm1& form1_;
    RecordingFile* recording_;
    LocalSession session_;
    Pacer pacer_;
    bool shown_ = true;
};
