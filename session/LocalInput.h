// The local player's input for each control tick: how the local game's settings drive this
// machine's side (its keys at their bindings, the mouse, or a computer player and its level), the
// two keys as the keyboard record holds them after its poll, the pointer's moves over the field,
// and the commands this player gave, one a tick in the order given.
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
    }
    // A command for the next tick that has none; Settings takes the paddle speed and speed mode
    // from `settings`. False when too many wait already.
    bool give(MatchCommand command, const GameState& settings);

    // The input of the next tick: the side's control from `settings`, its keys from `keys`, the
    // pointer, and the oldest command waiting (taken out).
    SideInput sample(const GameState& settings, const cdkeyboard& keys);

private:
    Side side_;
    std::uint8_t pointerMoves_ = 0;
    std::int32_t pointerRow_ = 0;
    std::array<SideInput, maxQueuedCommands> queued_{};
    std::size_t queuedFirst_ = 0;
    std::size_t queuedCount_ = 0;
};
