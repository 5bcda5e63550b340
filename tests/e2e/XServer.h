// A virtual X server (Xvfb) of the test's own, on the first free display number, with a window
// manager on it.
#pragma once

#include "SessionBus.h"
#include "WindowManager.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class XServer {
public:
    XServer() = default;
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Starts Xvfb with one 1280x1024 screen and `serverArguments` besides, waits until it accepts
    // clients, then starts the window manager and waits until it manages the screen.
    bool start(QString* error, WindowManagerKind windowManager = WindowManagerKind::Openbox,
               const QStringList& serverArguments = {});
    void stop();

    QString display() const { return display_; }
    // The test's environment with this display as the only way to a window system, and a session
    // bus of the test's own where the window manager needs one (none otherwise).
    QProcessEnvironment environment() const;

private:
    QProcess process_;
    QString display_;
    // Qt's programs want a private runtime folder and complain on stderr without one.
    QTemporaryDir runtimeDir_;
    SessionBus bus_;
    WindowManager windowManager_;
};
