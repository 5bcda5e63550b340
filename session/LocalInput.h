// The local player's input for each control tick: how the local game's settings drive this
// machine's side (its keys at their bindings, the mouse, or a computer player and its level), the
// two keys as the keyboard record holds them after its poll, the pointer's moves over the field,
// and the commands this player gave, one a tick in the order given. A command given after the
// pointer moved waits for the next tick, so that the move is applied first, as it came first.
#pragma once

#include "SessionMessage.h"
#include "Side.h"
#include "SideInput.h"

#include <algorithm>
#include <array>
#include <cstdint>

struct cdkeyboard;

class LocalInput {
public:
    // The most commands that wait for their ticks; more are refused.
    static constexpr std::size_t maxQueuedCommands = 8;

    explicit LocalInput(Side side) : side_(side) {}

    // A mouse move over the field at client row y (rows past ±32767, far off any field, count as
    // the nearest: the paddle stops at the field's edge all the same).
    void pointerMoved(std::int32_t y) {
        ++pointerMoves_;
        pointerRow_ = std::clamp(y, -SessionMessage::maxPointerRow, SessionMessage::maxPointerRow);
        movedSinceSample_ = true;
    }
    // A command for the next tick that has none; Settings takes the paddle speed and speed mode
    // from `settings`. False when too many wait already.
    bool give(MatchCommand command, const GameState& settings);
    bool commandWaiting() const { return queuedCount_ > 0; }

    // The input of the next tick: the oldest command waiting (taken out) and the rest as
    // addControls gives it.
    SideInput sample(const GameState& settings, const cdkeyboard& keys) {
        SideInput input = takeCommand();
        addControls(input, settings, keys);
        return input;
    }
    // The next tick's command, taken out (none: an input with no command).
    SideInput takeCommand();
    // The side's control from `settings`, its keys from `keys`, and the pointer.
    void addControls(SideInput& input, const GameState& settings, const cdkeyboard& keys);

private:
    struct Queued {
        SideInput input;
        // The pointer moved before it was given, in the same tick.
        bool afterMove = false;
    };

    Side side_;
    std::uint8_t pointerMoves_ = 0;
    std::int32_t pointerRow_ = 0;
    bool movedSinceSample_ = false;
    std::array<Queued, maxQueuedCommands> queued_{};
    std::size_t queuedFirst_ = 0;
    std::size_t queuedCount_ = 0;
};
