// The paddles: the control tick (keys or computer player, keeping paddles in the field, the score
// captions) and the mouse rule.
#pragma once

#include "ComputerPlayers.h"

struct cdkeyboard;
class GameWindow;

class PaddleControl {
public:
    PaddleControl(GameState& state, GameWindow& window, cdkeyboard& keyboard,
                  ComputerPlayers& players)
        : state_(state), window_(window), keyboard_(keyboard), players_(players) {}

    void T1Timer();
    // A mouse move over the field at client row y: every side that follows the mouse follows it.
    void FormMouseMove(std::int32_t y);
    // The side's own pointer moved to client row y: in a match over a network each machine has a
    // pointer, and it moves only its own side's paddle.
    void followPointer(Side side, std::int32_t y);

private:
    void driveSide(Side side);

    GameState& state_;
    GameWindow& window_;
    cdkeyboard& keyboard_;
    ComputerPlayers& players_;
};
