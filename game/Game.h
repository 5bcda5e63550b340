// The game's commands: creation, New, Pause, End and Exit, working on the state and the main window.
#pragma once

struct GameState;
struct cdkeyboard;
class GameWindow;

class Game {
public:
    Game(GameState& state, GameWindow& window, cdkeyboard& keyboard);

    GameState& state() { return state_; }
    cdkeyboard& keyboard() { return keyboard_; }

    // Runs once when the main window has been built: opens the keyboard and stops the game.
    void FormCreate();
    void New();
    void Pause();
    void End();
    void Exit();

private:
    void setGameTimersEnabled(bool enabled);

    GameState& state_;
    GameWindow& window_;
    cdkeyboard& keyboard_;
};
