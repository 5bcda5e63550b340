// Where the player's commands and pointer go instead while a match is played over a network: New,
// Pause and End (from the menu, or from a window that ends the game) and the pointer's moves over
// the field become inputs that both machines apply at one tick.
#pragma once

#include <cstdint>

enum class GameCommand { New, Pause, End };

class InputRedirect {
public:
    virtual ~InputRedirect() = default;
    virtual void command(GameCommand command) = 0;
    virtual void pointerMoved(std::int32_t y) = 0;
};
