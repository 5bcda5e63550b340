// Where the game's commands go instead while a match is played over a network: New, Pause and End,
// from the menu or from a window that ends the game, become inputs both machines apply at one tick.
#pragma once

enum class GameCommand { New, Pause, End };

class CommandRedirect {
public:
    virtual ~CommandRedirect() = default;
    virtual void redirect(GameCommand command) = 0;
};
