// A desktop of the test's own that the end-to-end tests run the game on: its keyboard, its windows
// and its screen, driven and seen from outside as a person would. X11Desktop is an Xvfb with a
// window manager, SwayDesktop a headless sway.
//
// Keys are named as xdotool names them: keysyms ("F2", "a", "Down", "space"), with modifiers
// joined by "+" ("ctrl+q", "shift+Tab").
#pragma once

#include "WindowId.h"

#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStringList>
#include <optional>

class Desktop {
public:
    virtual ~Desktop() = default;

    // The programs it needs that are not on the PATH.
    virtual QStringList missingPrograms() const = 0;
    // Starts it and waits until it takes clients.
    virtual bool start(QString* error) = 0;
    virtual void stop() = 0;
    // The environment of a game on this desktop.
    virtual QProcessEnvironment gameEnvironment() const = 0;

    // Taps the keys one after another with no pause between them, as a program types.
    virtual bool tapKeys(const QStringList& keys) = 0;
    // Presses the keys one after another, each held 150 to 250 ms, as a person does.
    virtual bool pressLikeAPerson(const QStringList& keys) = 0;
    // Holds the keys together for `milliseconds` through `process` and returns at once; wait for
    // `process` to end before pressing other keys.
    virtual void startHolding(QProcess& process, const QStringList& keys, int milliseconds) = 0;

    // The shown windows of the process, oldest first.
    virtual std::optional<QList<WindowId>> windowsOf(qint64 pid) = 0;
    virtual std::optional<WindowId> focusedWindow() = 0;
    // Gives the window the keyboard focus; false if it did not take it.
    virtual bool focusWindow(WindowId window) = 0;
    // Asks the window to close, as its close button would.
    virtual bool closeWindow(WindowId window) = 0;
    // The window's client area on the screen.
    virtual std::optional<QRect> windowGeometry(WindowId window) = 0;
    // The whole screen.
    virtual std::optional<QImage> screenshot() = 0;
    // Where on the screen the field is that the game in `mainWindow` reports at `reportedField`.
    virtual std::optional<QRect> fieldOnScreen(WindowId mainWindow, const QRect& reportedField) = 0;

    // Why the last call failed.
    virtual QString error() const = 0;
};
