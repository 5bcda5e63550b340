// A match with both players on this machine: every side's input comes from the local devices (the
// keyboard record after its poll, the pads merged into it, the pointer, or a computer player of the
// level the settings say), and the menu's commands from the one player at the menu. The window's
// outer size is an input too, read at every tick, and a New draws a fresh seed. Every tick is
// confirmed as it runs. It rests while no game timer runs and no command waits.
#pragma once

#include "LocalInput.h"
#include "MatchSession.h"
#include "PlayListener.h"

#include <functional>
#include <memory>

struct cdkeyboard;

class LocalSession : public PacedSession {
public:
    struct Devices {
        // The settings as the settings dialog and the key binding window leave them.
        const GameState& settings;
        cdkeyboard& keyboard;
        // The field's outer size W × H as the window has it now.
        std::function<FieldSize()> fieldSize;
        // A seed for a new game, from a clock: every game differs.
        std::function<std::uint64_t()> drawSeed;
    };
    // Told whether a game runs unpaused, as each tick's commands leave it, before the keys are
    // read.
    using PlayTold = std::function<void(bool playing)>;
    // Every tick as it ran, and the match after it.
    using TickObserver = std::function<void(const TickRecord& tick, const Match& after)>;

    // Opens the keyboard; the match starts stopped, at the window's size and the settings' speeds.
    LocalSession(Devices devices, PlayTold playTold);

    std::uint32_t runTick() override;
    bool wantsTicks() const override;
    const Match& newest() const override { return *match_; }
    const ConfirmedView& confirmed() const override { return confirmed_; }
    void give(MatchCommand command) override;
    void pointerMoved(std::int32_t y) override;

    // A new match from now, at the window's size and the settings' speeds, as at start-up: what
    // follows a match over a network. The checks stay with the match before.
    void startAfresh();
    // Whether a command waits for its tick.
    bool commandWaiting() const { return left_.commandWaiting(); }
    // The match as it starts: what a recording of it begins with.
    const MatchConfig& startConfig() const { return start_; }
    void setTickObserver(TickObserver observer) { observer_ = std::move(observer); }
    // For checks: after every timer tick of the match, and after every command applied.
    void setChecks(VirtualClockWindow::TickHandler afterTick,
                   std::function<void(MatchCommand)> afterCommand) {
        match_->setAfterTick(std::move(afterTick));
        match_->setAfterCommand(std::move(afterCommand));
    }
    // For tests that set up a position: the match goes on from `snapshot`, every tick of it
    // confirmed.
    void restore(const MatchSnapshot& snapshot);

private:
    bool running() const;
    // Every tick of a game on one machine is confirmed as it runs.
    void confirmNewest();

    Devices devices_;
    PlayTold playTold_;
    MatchConfig start_;
    std::unique_ptr<Match> match_;
    LocalInput left_{Side::Left};
    LocalInput right_{Side::Right};
    ConfirmedView confirmed_;
    TickObserver observer_;
};
