// What every match offers the main window, whoever plays it: both players on this machine, a
// player on another machine, or a recording. The window draws the newest state and shows what
// was confirmed; its commands and the pointer go to the session, which applies them at the start
// of a tick. A session the game paces itself on the real clock is a PacedSession; a network match
// is paced by its transport, on the same pacer.
#pragma once

#include "ConfirmedView.h"
#include "Match.h"

#include <cstdint>

class MatchSession {
public:
    virtual ~MatchSession() = default;

    // The newest state, for the sprites.
    virtual const Match& newest() const = 0;
    // What the player reads: scores, the Pause mark, the border, whether a game runs.
    virtual const ConfirmedView& confirmed() const = 0;
    // Whether ticks go on, so that the newest state may move: a game on one machine rests while no
    // game timer runs, a replay while it is paused or over.
    virtual bool wantsTicks() const = 0;

    // The menu's New, Pause and End, and Settings as the settings dialog leaves them on closing.
    virtual void give(MatchCommand command) = 0;
    // The pointer moved over the field, at client row y.
    virtual void pointerMoved(std::int32_t y) = 0;
};

// A session whose ticks the game's pacer runs: on this machine, or from a recording.
class PacedSession : public MatchSession {
public:
    // Runs the next control tick; returns the period before the one after, in microseconds.
    virtual std::uint32_t runTick() = 0;
};
