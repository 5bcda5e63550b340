/*
 * Runs an X server with its window manager for a test and passes the desktop's operations on to a
 * client bound to that server's display. start() has to succeed before keys are sent or windows
 * queried, because only then does the client hold the server's environment. Most operations wait
 * for their result, while startHolding() launches xdotool itself and returns with the keys still
 * to be released.
 */
#include "X11Desktop.h"

#include "ChildProcess.h"

#include <QStandardPaths>

// The first client has an empty environment and only keeps `client_` from being null, so error()
// can be called before start().
X11Desktop::X11Desktop(WindowManagerKind windowManager, QStringList serverArguments)
    : windowManager_(windowManager), serverArguments_(std::move(serverArguments)),
      client_(std::make_unique<XClient>(QProcessEnvironment())) {}

QStringList X11Desktop::missingPrograms() const {
    QStringList missing = XClient::missingPrograms();
    for (const QString& program : WindowManager::programs(windowManager_))
        if (QStandardPaths::findExecutable(program).isEmpty())
            missing << program;
    return missing;
}

bool X11Desktop::start(QString* error) {
    if (!server_.start(error, windowManager_, serverArguments_))
        return false;
    // This replaces the client object, so a reference taken from client() before start() no longer
    // holds.
    client_ = std::make_unique<XClient>(server_.environment());
    return true;
}

void X11Desktop::stop() {
    server_.stop();
}

bool X11Desktop::tapKeys(const QStringList& keys) {
    return client_->xdotool(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0")} + keys);
}

bool X11Desktop::pressLikeAPerson(const QStringList& keys) {
    return client_->pressLikeAPerson(keys);
}

void X11Desktop::startHolding(QProcess& process, const QStringList& keys, int milliseconds) {
    process.setProcessEnvironment(server_.environment());
    dieWithTestProcess(process);
    // One xdotool runs the whole chain: keys a and b for 1500 ms become "keydown a b sleep 1.5
    // keyup a b". `process` has to live until the keyup, or the keys stay down.
    process.start(QStringLiteral("xdotool"),
                  QStringList{QStringLiteral("keydown")} + keys +
                      QStringList{QStringLiteral("sleep"), QString::number(milliseconds / 1000.0),
                                  QStringLiteral("keyup")} +
                      keys);
}

std::optional<QList<WindowId>> X11Desktop::windowsOf(qint64 pid) {
    return client_->visibleWindowsOf(pid);
}

std::optional<WindowId> X11Desktop::focusedWindow() {
    return client_->focusedWindow();
}

bool X11Desktop::focusWindow(WindowId window) {
    // The focus is read again after xdotool returns, since the window manager has the last word on
    // it. A failed query is an empty optional, which never equals `window`, so it gives false.
    return client_->xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                             QString::number(window)}) &&
           client_->focusedWindow() == window;
}

bool X11Desktop::closeWindow(WindowId window) {
    return client_->requestClose(window);
}

std::optional<QRect> X11Desktop::windowGeometry(WindowId window) {
    return client_->windowGeometry(window);
}

std::optional<QImage> X11Desktop::screenshot() {
    return client_->screenshot();
}
