// The game's windows on the offscreen platform, over the scripted keyboard, as start-up makes them,
// and the match on this machine that the main window shows.
#pragma once

#include "FakeDirectInput.h"
#include "GameState.h"
#include "GameWindows.h"
#include "KeyReadDemand.h"
#include "cdkeyboard.h"

#include <QTest>
#include <functional>

struct GameFixture {
    FakeDirectInput input;
    cdkeyboard keyboard{&input};
    // The settings, as the settings dialog and the key binding window leave them.
    GameState state;
    KeyReadDemand keyReads;
    GameWindows windows{state, keyboard, keyReads};
    TForm1& form1 = windows.Form1;

    LocalSession& session() { return windows.local.session(); }
    // The state of the match the main window shows (the game on this machine, or a match over a
    // network), and the schedule of the game on this machine (its timers, size, border and Pause
    // mark).
    const GameState& gameState() const { return form1.shown().newest().state(); }
    const VirtualClockWindow& schedule() { return session().newest().game().window; }
    // A command takes effect at the start of the next control tick: waits for the ticks that apply
    // those given so far, which the window then shows.
    [[nodiscard]] bool commandsApplied() {
        return QTest::qWaitFor([this] { return !session().commandWaiting(); }, 2000);
    }
    // Sets up a position in the match, as if its ticks had left it there.
    void setPlay(const std::function<void(MatchSnapshot&)>& change) {
        MatchSnapshot snapshot = session().newest().snapshot();
        change(snapshot);
        session().restore(snapshot);
        form1.matchTicked();
    }
    // Scores the control ticks have written into their items.
    void setScores(std::int64_t left, std::int64_t right) {
        setPlay([&](MatchSnapshot& snapshot) {
            snapshot.game.Score1 = left;
            snapshot.game.Score2 = right;
            snapshot.clock.scoresWritten = true;
        });
    }
};
