// A real window manager on the test's display, as people have one: it decorates, places and
// focuses windows, and may refuse what a bare X server allows.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

enum class WindowManagerKind {
    // Openbox: EWMH, gives a newly mapped window the focus and returns it when a dialog closes.
    Openbox,
    // Xfce's xfwm4, without its compositor; it needs a session bus for its settings.
    Xfwm4,
};

class WindowManager {
public:
    WindowManager() = default;
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    static QString program(WindowManagerKind kind);
    // The programs it needs: itself, and the bus daemon for one that needs a session bus.
    static QStringList programs(WindowManagerKind kind);

    // Starts it on the display of `environment` and waits until it manages the screen.
    bool start(WindowManagerKind kind, const QProcessEnvironment& environment, QString* error);
    void stop();

private:
    QProcess process_;
};
