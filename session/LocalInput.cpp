#include "LocalInput.h"

#include "cdkeyboard.h"

bool LocalInput::give(MatchCommand command, const GameState& settings) {
    if (queuedCount_ == maxQueuedCommands)
        return false;
    Queued& queued = queued_[(queuedFirst_ + queuedCount_++) % maxQueuedCommands];
    queued = {.input = {}, .afterMove = movedSinceSample_};
    queued.input.command = command;
    if (command == MatchCommand::Settings) {
        queued.input.paddleSpeed = settings.PaddleSpeed;
        queued.input.ballSpeedMode = settings.BallSpeedMode;
    }
    return true;
}

SideInput LocalInput::takeCommand() {
    if (queuedCount_ == 0)
        return {};
    Queued& oldest = queued_[queuedFirst_];
    // This tick carries the move; the commands given after it follow from the next.
    if (oldest.afterMove) {
        for (Queued& queued : queued_)
            queued.afterMove = false;
        return {};
    }
    queuedFirst_ = (queuedFirst_ + 1) % maxQueuedCommands;
    --queuedCount_;
    return oldest.input;
}

void LocalInput::addControls(SideInput& input, const GameState& settings, const cdkeyboard& keys) {
    const ConstSideState s = sideState(settings, side_);
    input.control = s.AIEnabled ? SideControl::Computer
                    : s.Mouse   ? SideControl::Mouse
                                : SideControl::Keys;
    input.computerLevel = s.AIEnabled ? s.AILevel : 0;
    input.upHeld = keys.Keys[s.KeyUp];
    input.downHeld = keys.Keys[s.KeyDown];
    input.pointerMoves = pointerMoves_;
    input.pointerRow = pointerRow_;
    movedSinceSample_ = false;
}
