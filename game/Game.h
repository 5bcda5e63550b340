// The game: its commands (creation, New, Pause, End, Exit) and the handlers of its timer ticks and
// mouse moves, working on the state, the main window and the keyboard record; it reports whether a
// game runs.
#pragma once

#include "BallMotion.h"
#include "ComputerPlayers.h"
#include "PaddleControl.h"
#include "PlayReport.h"

struct GameState;
struct cdkeyboard;
class GameWindow;
class Random;

class Game {
public:
    Game(GameState& state, GameWindow& window, cdkeyboard& keyboard, Random& random);

    // Runs once when the main window has been built: opens the keyboard and stops the game.
    void FormCreate();
    void New();
    void Pause();
    void End();
    void Exit();
    // The main window is closing, by Exit or by the desktop: the game stops being played.
    void FormClose();

    // Whether a game runs, told at each command that changes it.
    PlayReport& plays() { return plays_; }

    void T1Timer() { paddles_.T1Timer(); }
    void T2Timer() { ball_.T2Timer(); }
    void T3Timer() { ball_.T3Timer(); }
    void FormMouseMove(std::int32_t y) { paddles_.FormMouseMove(y); }
    // One side's own pointer moved: each side's input carries its pointer.
    void pointerMoveFor(Side side, std::int32_t y) { paddles_.followPointer(side, y); }

private:
    void setGameTimersEnabled(bool enabled);
    // The control tick is the game's run: a game runs while it ticks.
    void reportPlay();

    GameState& state_;
    GameWindow& window_;
    cdkeyboard& keyboard_;
    ComputerPlayers players_;
    BallMotion ball_;
    PaddleControl paddles_;
    PlayReport plays_;
};
