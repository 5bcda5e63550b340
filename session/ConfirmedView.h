// What a player reads of a match (scores, the Pause mark, the border, whether a game runs, the
// settings in force), taken from its newest confirmed tick only: it never shows what a rollback
// could take back. A match on one machine confirms every tick as it runs.
#pragma once

#include "GameWindow.h"
#include "MatchSnapshot.h"

#include <cstdint>

struct ConfirmedView {
    // Ticks confirmed: both inputs known and run.
    std::uint64_t ticks = 0;
    std::int64_t score1 = 0;
    std::int64_t score2 = 0;
    // Whether a control tick has written the scores into their items yet: till then each item
    // shows its player's name alone.
    bool scoresWritten = false;
    bool pauseChecked = false;
    bool gameStopped = true;
    BorderStyle border = BorderStyle::Sizeable;
    // The rules' settings in force.
    std::uint8_t paddleSpeed = 0;
    std::uint8_t ballSpeedMode = 0;

    // A game runs unpaused: the keys are read and the screen is kept on.
    bool playing() const { return !gameStopped && !pauseChecked; }
};

// The view of a match after `ticks` confirmed ticks, in the state `game` and `clock` hold then.
ConfirmedView confirmedViewOf(std::uint64_t ticks, const GameState& game,
                              const VirtualClockWindow::Clock& clock);
