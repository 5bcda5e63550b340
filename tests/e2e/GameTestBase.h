// The fixture of the end-to-end tests on a running game: one virtual display for the whole test
// case, and a fresh game on it for each test function, its main window mapped.
#pragma once

#include "Deadlines.h"
#include "FieldMarks.h"
#include "HookedGame.h"
#include "XClient.h"
#include "XServer.h"

#include <QObject>
#include <memory>

class GameTestBase : public QObject, protected Deadlines {
    Q_OBJECT

protected:
    HookedGame& game() { return *game_; }
    XClient& x() { return *x_; }
    const XServer& xserver() const { return xserver_; }
    WindowId gameWindow() const { return gameWindow_; }

    // Gives `window` the keyboard focus; false if it did not take it.
    bool focusWindow(WindowId window);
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
    // A window of the game that appeared besides the main window, once it is mapped.
    std::optional<WindowId> waitForOtherGameWindow();
    // A window of the game that is none of `known`, once it is mapped.
    std::optional<WindowId> waitForNewGameWindow(const QList<WindowId>& known);
    // The key binding window is shown and its capture has begun.
    bool keyCaptureRunning();
    // Waits until `window` is no longer mapped; false if it still is at the deadline.
    bool waitForWindowToGo(WindowId window);
    // Empty if the window's frame stands at `design`'s top-left corner and its client area has
    // `design`'s size, as the window's design places it; otherwise what is wrong.
    QString placementMismatch(WindowId window, const QRect& design);
    // Empty if the window is a dialog transient for `owner`, stacked above it; otherwise what is
    // wrong.
    QString ownershipMismatch(WindowId window, WindowId owner);
    // Starts a window of another program and waits until it is mapped.
    std::optional<WindowId> startOtherProgram(QProcess& process);
    QString xError() const { return x_->error(); }
    // Called with each game before it starts, to change how it is run.
    virtual void configureGame(HookedGame&) {}
    // Called with the environment of each game before it starts (the test's display on it).
    virtual void configureEnvironment(QProcessEnvironment&) {}
    // The window manager on the test's display.
    virtual WindowManagerKind windowManager() const { return WindowManagerKind::Openbox; }
    // Arguments given to the test's X server besides the usual ones.
    virtual QStringList serverArguments() const { return {}; }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

private:
    QString fieldMismatch(const SpriteLayout& layout);

    XServer xserver_;
    std::unique_ptr<XClient> x_;
    std::unique_ptr<HookedGame> game_;
    WindowId gameWindow_ = 0;
};
