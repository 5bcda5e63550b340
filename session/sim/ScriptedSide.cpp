/*
 * Makes up one player's input a tick at a time from seeded draws. Each call renews or moves what
 * the player holds, copies it, and puts at most one command on the copy, so a command lasts one
 * tick while keys and control stay. Queued commands come before the end of a pause, and both
 * before a new pause or restart.
 */
#include "ScriptedSide.h"

#include "GameTerms.h"

namespace {

// Chances per tick, in ten-thousandths.
constexpr std::uint32_t pauseChance = 8;
constexpr std::uint32_t restartChance = 3;
constexpr std::uint32_t pointerMoveChance = 3000;

} // namespace

void ScriptedSide::newSpellOfKeys() {
    const std::uint32_t keys = below(4);
    held_.upHeld = (keys & 1) != 0;
    held_.downHeld = (keys & 2) != 0;
    // The tick that draws this is not counted, so a 3 holds the keys for 4 ticks.
    spellLeft_ = 3 + below(28);
}

void ScriptedSide::changeControl() {
    held_.computerLevel = 0;
    switch (below(4)) {
    case 0:
        held_.control = SideControl::Mouse;
        break;
    case 1:
        held_.control = SideControl::Computer;
        held_.computerLevel = static_cast<std::uint8_t>(below(3));
        break;
    default:
        held_.control = SideControl::Keys;
        break;
    }
}

SideInput ScriptedSide::next() {
    const std::uint64_t tick = ticks_++;
    // At 0 the count wraps around, and newSpellOfKeys sets it anew at once.
    if (spellLeft_-- == 0)
        newSpellOfKeys();
    if (held_.control == SideControl::Mouse && below(10000) < pointerMoveChance) {
        ++held_.pointerMoves;
        held_.pointerRow = static_cast<std::int32_t>(below(520)) - 20;
    }
    SideInput input = held_;

    if (tick == 0 && starts_) {
        input.command = MatchCommand::New;
        return input;
    }
    if (queuedCount_ > 0) {
        input.command = queued_[--queuedCount_];
        if (input.command == MatchCommand::Settings) {
            input.paddleSpeed = queuedSpeed_;
            input.ballSpeedMode = queuedMode_;
            // Changes held_ after input was copied from it, so the new control first shows on the
            // next tick, together with New.
            changeControl();
        }
        return input;
    }
    if (pauseLeft_ > 0 && --pauseLeft_ == 0) {
        input.command = MatchCommand::Pause;
    } else if (pauseLeft_ == 0 && below(10000) < pauseChance) {
        input.command = MatchCommand::Pause;
        pauseLeft_ = 20 + below(200);
    } else if (pauseLeft_ == 0 && below(10000) < restartChance) {
        // As the settings dialog does: the game ends, the settings change, a new game starts.
        queued_[0] = MatchCommand::New;
        queued_[1] = MatchCommand::Settings;
        queuedCount_ = 2;
        queuedSpeed_ = static_cast<std::uint8_t>(1 + below(8));
        queuedMode_ = static_cast<std::uint8_t>(below(3));
        input.command = MatchCommand::End;
    }
    return input;
}
