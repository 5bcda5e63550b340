// A virtual X server (Xvfb) of the test's own, on the first free display number.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class XServer {
public:
    XServer() = default;
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Starts Xvfb with one 1280x1024 screen and waits until it accepts clients.
    bool start(QString* error);
    void stop();

    QString display() const { return display_; }
    // The test's environment with this display as the only way to a window system, and no
    // session bus.
    QProcessEnvironment environment() const;

private:
    QProcess process_;
    QString display_;
    // Qt's programs want a private runtime folder and complain on stderr without one.
    QTemporaryDir runtimeDir_;
};
