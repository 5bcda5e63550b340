#include "LocalGame.h"

#include "RecordingFile.h"
#include "TForm1.h"

#include <chrono>

namespace {

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace

LocalGame::LocalGame(const GameState& settings, cdkeyboard& keyboard, TForm1& form1,
                     RecordingFile* recording)
    : form1_(form1), recording_(recording),
      session_({.settings = settings,
                .keyboard = keyboard,
                .fieldSize =
                    [&form1] {
                        return FieldSize{form1.outerWidth(), form1.outerHeight()};
                    },
                .drawSeed = clockSeed},
               [this](bool playing) {
                   if (shown_)
                       form1_.plays().set(playing);
               }),
      pacer_([this] { return session_.runTick(); },
             [this](int) {
                 if (shown_)
                     form1_.matchTicked();
                 return session_.wantsTicks();
             }) {
    if (recording_)
        session_.setTickObserver([this](const TickRecord& tick, const Match& after) {
            recording_->tick(tick, snapshotHash(after.snapshot()));
        });
    beginRecording();
    showInWindow();
}

void LocalGame::beginRecording() {
    if (recording_)
        recording_->beginMatch(MatchPlace::ThisMachine, session_.startConfig());
}

void LocalGame::returnToWindow() {
    session_.startAfresh();
    beginRecording();
    showInWindow();
}

void LocalGame::showInWindow() {
    shown_ = true;
    form1_.showMatch(session_, [this] { pacer_.wake(); });
    form1_.plays().set(session_.confirmed().playing());
}

void LocalGame::endNow() {
    shown_ = false;
    // The commands still waiting go first, each at its tick: a New among them must not leave the
    // game running unseen.
    for (std::size_t i = 0; i <= LocalInput::maxQueuedCommands + 1 && session_.commandWaiting();
         ++i)
        session_.runTick();
    if (session_.confirmed().gameStopped)
        return;
    session_.give(MatchCommand::End);
    session_.runTick();
}
