// The game's commands as its windows give them: the menu's New, Pause and End, and the End that
// closing the settings dialog or the key binding window gives. Each takes effect at the start of
// the next control tick.
#pragma once

class GameCommands {
public:
    virtual ~GameCommands() = default;
    virtual void New() = 0;
    virtual void Pause() = 0;
    // Ends the game; the settings the windows leave hold from then on.
    virtual void End() = 0;
};
