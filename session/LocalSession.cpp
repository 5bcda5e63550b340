#include "LocalSession.h"

#include "cdkeyboard.h"

namespace {

MatchConfig startOf(const LocalSession::Devices& devices) {
    const FieldSize field = devices.fieldSize();
    return {.seed = devices.drawSeed(),
            .width = field.width,
            .height = field.height,
            .paddleSpeed = devices.settings.PaddleSpeed,
            .ballSpeedMode = devices.settings.BallSpeedMode};
}

} // namespace

LocalSession::LocalSession(Devices devices, PlayTold playTold)
    : devices_(std::move(devices)), playTold_(std::move(playTold)) {
    KeyboardInit(devices_.keyboard);
    KeyboardDrainBuffer(devices_.keyboard);
    startAfresh();
}

void LocalSession::startAfresh() {
    start_ = startOf(devices_);
    match_ = std::make_unique<Match>(start_);
    confirmNewest();
}

void LocalSession::confirmNewest() {
    confirmed_ = confirmedViewOf(match_->tick(), match_->state(), match_->game().window.clock());
}

bool LocalSession::running() const {
    return match_->game().window.timerEnabled(GameTimer::T1);
}

bool LocalSession::wantsTicks() const {
    const VirtualClockWindow& window = match_->game().window;
    return window.timerEnabled(GameTimer::T1) || window.timerEnabled(GameTimer::T2) ||
           window.timerEnabled(GameTimer::T3) || left_.commandWaiting();
}

std::uint32_t LocalSession::runTick() {
    TickRecord tick;
    tick.inputs.left = left_.takeCommand();
    if (tick.inputs.left.command == MatchCommand::New)
        tick.seed = devices_.drawSeed();
    const VirtualClockWindow& window = match_->game().window;
    if (const FieldSize field = devices_.fieldSize();
        field != FieldSize{window.outerWidth(), window.outerHeight()})
        tick.field = field;
    match_->beginTick(tick);

    // The keys are read only while a game runs unpaused: from the tick whose command starts it.
    const bool playing = running();
    playTold_(playing);
    cdkeyboard& keyboard = devices_.keyboard;
    InputClear(keyboard);
    if (playing)
        KeyboardPoll(keyboard);
    left_.addControls(tick.inputs.left, devices_.settings, keyboard);
    right_.addControls(tick.inputs.right, devices_.settings, keyboard);
    match_->finishTick(tick.inputs);

    confirmNewest();
    if (observer_)
        observer_(tick, *match_);
    return controlTickMs * 1000;
}

void LocalSession::restore(const MatchSnapshot& snapshot) {
    match_->restore(snapshot);
    confirmNewest();
}

void LocalSession::give(MatchCommand command) {
    left_.give(command, devices_.settings);
}

void LocalSession::pointerMoved(std::int32_t y) {
    // One pointer for both sides: each that follows the mouse follows it.
    left_.pointerMoved(y);
    right_.pointerMoved(y);
}
