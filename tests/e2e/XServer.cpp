// Xvfb picks its own display number and writes it to the descriptor given by -displayfd, here its
// stdout; it writes it only once it listens, so reading it is the wait for start-up.
#include "XServer.h"

#include "ChildProcess.h"

#include <QDeadlineTimer>

XServer::~XServer() {
    stop();
}

bool XServer::start(QString* error) {
    dieWithTestProcess(process_);
    process_.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                    QStringLiteral("-noreset")});
    const QDeadlineTimer deadline(10000);
    while (!process_.canReadLine()) {
        if (process_.state() == QProcess::NotRunning ||
            !process_.waitForReadyRead(deadline.remainingTime())) {
            *error = QStringLiteral("Xvfb did not start: ") +
                     QString::fromLocal8Bit(process_.readAllStandardError());
            stop();
            return false;
        }
    }
    display_ = QLatin1Char(':') + QString::fromLatin1(process_.readLine().trimmed());
    return true;
}

void XServer::stop() {
    stopProcess(process_);
}

QProcessEnvironment XServer::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Nor is it a Wayland session, whatever desktop the tests were started from.
    environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
    environment.remove(QStringLiteral("XAUTHORITY"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    // A session bus that is not there: Qt's programs neither reach the desktop's bus nor
    // autolaunch one for this display (where dbus-launch is missing, libdbus leaks on trying).
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") +
                           runtimeDir_.filePath(QStringLiteral("no-bus")));
    return environment;
}
