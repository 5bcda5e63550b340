#include "LocalInput.h"

#include "cdkeyboard.h"

bool LocalInput::give(MatchCommand command, const GameState& settings) {
    if (queuedCount_ == maxQueuedCommands)
        return false;
    SideInput& queued = queued_[(queuedFirst_ + queuedCount_++) % maxQueuedCommands];
    queued = {};
    queued.command = command;
    if (command == MatchCommand::Settings) {
        queued.paddleSpeed = settings.PaddleSpeed;
        queued.ballSpeedMode = settings.BallSpeedMode;
    }
    return true;
}

SideInput LocalInput::sample(const GameState& settings, const cdkeyboard& keys) {
    const ConstSideState s = sideState(settings, side_);
    SideInput input;
    if (queuedCount_ > 0) {
        input = queued_[queuedFirst_];
        queuedFirst_ = (queuedFirst_ + 1) % maxQueuedCommands;
        --queuedCount_;
    }
    input.control = s.AIEnabled ? SideControl::Computer
                    : s.Mouse   ? SideControl::Mouse
                                : SideControl::Keys;
    input.computerLevel = s.AIEnabled ? s.AILevel : 0;
    input.upHeld = keys.Keys[s.KeyUp];
    input.downHeld = keys.Keys[s.KeyDown];
    input.pointerMoves = pointerMoves_;
    input.pointerRow = pointerRow_;
    return input;
}
