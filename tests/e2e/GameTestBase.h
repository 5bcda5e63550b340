// The fixture of the end-to-end tests on a running game: one desktop for the whole test case, and
// a fresh game on it for each test function, its main window shown. The desktop is the subclass's
// choice: X11GameTest's X11 with a window manager, or sway.
#pragma once

#include "Deadlines.h"
#include "Desktop.h"
#include "FieldMarks.h"
#include "HookedGame.h"

#include <QObject>
#include <functional>
#include <memory>

class GameTestBase : public QObject, protected Deadlines {
    Q_OBJECT

protected:
    HookedGame& game() { return *game_; }
    Desktop& desktop() { return *desktop_; }
    WindowId gameWindow() const { return gameWindow_; }

    // Gives `window` the keyboard focus; false if it did not take it.
    bool focusWindow(WindowId window) { return desktop_->focusWindow(window); }
    // Gives the main window the focus, presses New (F2) and waits until the game runs.
    bool startNewGame();
    // Gives the main window the focus and presses New and Pause in one key sequence, before a
    // motion tick can move the ball off its serve; true once the game stands paused.
    bool startPausedGame(int timeoutMs = reactionTimeoutMs);
    // True once the game stands paused: its timers off and the Pause mark set; false at the
    // deadline.
    bool waitUntilPaused(int timeoutMs = reactionTimeoutMs);
    // The paddles' tops as "left N, right M", or why there is no answer.
    QString paddleTops();
    // Waits until the ball has moved `distance` pixels (both axes summed) from where it is now: a
    // span of the game's own time, however slowly the machine runs it. False at the deadline.
    bool waitForBallToTravel(int distance);
    // Takes screenshots until one shows the sprites where `layout` puts them, and returns empty;
    // at the deadline, returns what is wrong with the last one.
    QString waitForLayout(const SpriteLayout& layout);
    // The same, for where the game's state puts the sprites, asked afresh for each screenshot.
    QString waitForLayoutOfState();
    // Holds the keys together for `milliseconds`, as a person holds them, and waits until they are
    // let go. With `until`, also waits for it from the press on (up to the reaction deadline past
    // the release); true only if it came.
    bool holdKeys(const QStringList& keys, int milliseconds,
                  const std::function<bool()>& until = {});
    // A window of the game that appeared besides the main window, once it is shown.
    std::optional<WindowId> waitForOtherGameWindow();
    // A window of the game that is none of `known`, once it is shown.
    std::optional<WindowId> waitForNewGameWindow(const QList<WindowId>& known);
    // The key binding window is shown and its capture has begun.
    bool keyCaptureRunning();
    // Waits until `window` is no longer shown; false if it still is at the deadline.
    bool waitForWindowToGo(WindowId window);
    // Waits until the process shows no window; false if one stays at the deadline.
    bool waitUntilNoWindowsOf(qint64 pid);

    // The desktop of the test case, made once before its first test function.
    virtual std::unique_ptr<Desktop> makeDesktop() = 0;
    // Called with each game before it starts, to change how it is run.
    virtual void configureGame(HookedGame&) {}
    // Called with the environment of each game before it starts (the test's desktop on it).
    virtual void configureEnvironment(QProcessEnvironment&) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

private:
    // What is wrong with a screenshot of the field against `layout`, or against where the game's
    // state puts the sprites without one.
    QString fieldMismatch(const std::optional<SpriteLayout>& layout);
    QString waitForFieldToMatch(const std::optional<SpriteLayout>& layout);

    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<HookedGame> game_;
    // The game's windows are known by it, also once it has ended.
    qint64 gamePid_ = 0;
    WindowId gameWindow_ = 0;
};
