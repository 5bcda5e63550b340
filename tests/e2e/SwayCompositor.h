// sway on its headless backend, a Wayland compositor of the test's own with XWayland, run as an
// unprivileged user (sway refuses root) with a runtime folder of its own.
#pragma once

#include "XClient.h"

#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// A window as sway shows it.
struct SwayView {
    qint64 id;
    // The process that shows it.
    qint64 pid;
    QRect rect;
    bool focused;
};

class SwayCompositor {
public:
    SwayCompositor() = default;
    ~SwayCompositor();
    SwayCompositor(const SwayCompositor&) = delete;
    SwayCompositor& operator=(const SwayCompositor&) = delete;

    // The programs the Wayland tests need that are not on the PATH.
    static QStringList missingPrograms();

    // Starts sway with one output of `outputSize`, no borders, gaps or title bars, and waits until
    // it takes clients on Wayland and on XWayland.
    bool start(QSize outputSize, QString* error);
    void stop();

    // The environment of a program on Qt's wayland platform in this compositor's session.
    QProcessEnvironment waylandEnvironment() const;
    // The same session's environment for a program on the xcb platform, through XWayland.
    QProcessEnvironment xwaylandEnvironment() const;

    // Runs wtype, grim or swaymsg in the session, each for at most a few seconds; its stdout, or
    // nothing with error() set.
    std::optional<QByteArray> run(const QString& program, const QStringList& arguments);
    // The whole output, taken with grim.
    std::optional<QImage> screenshot();
    // The visible windows, as sway's tree has them.
    std::optional<QList<SwayView>> views();
    // Runs a command of sway's on the window with this id.
    bool command(qint64 id, const QString& command);

    QString error() const { return error_; }

private:
    // Where sway's session writes the name of XWayland's display.
    QString displayFile() const;
    // The socket in sway's runtime folder whose name begins so, or empty.
    QString socket(const char* prefix) const;

    QProcess process_;
    // sway's, owned by the user it runs as; the socket and the X display's name are found here.
    std::unique_ptr<QTemporaryDir> runtimeDir_;
    // The test's own programs', owned by the test's user.
    QTemporaryDir clientRuntimeDir_;
    QString waylandSocket_;
    QString xDisplay_;
    std::unique_ptr<XClient> tools_;
    QString error_;
};
