// Xvfb picks its own display number and writes it to the descriptor given by -displayfd, here its
// stdout; it writes it only once it listens, so reading it is the wait for start-up.
#include "XServer.h"

#include "ChildProcess.h"
#include "Deadlines.h"

XServer::~XServer() {
    stop();
}

bool XServer::start(QString* error, WindowManagerKind windowManager,
                    const QStringList& serverArguments) {
    dieWithTestProcess(process_);
    process_.start(QStringLiteral("Xvfb"),
                   QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                               QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp"), QStringLiteral("-noreset")} +
                       serverArguments);
    if (!waitForLine(process_, Deadlines::serverStartTimeoutMs)) {
        *error = QStringLiteral("Xvfb did not start: ") +
                 QString::fromLocal8Bit(process_.readAllStandardError());
        stop();
        return false;
    }
    display_ = QLatin1Char(':') + QString::fromLatin1(process_.readLine().trimmed());
    // xfwm4 keeps its settings behind a bus service, which it cannot start without.
    if (windowManager == WindowManagerKind::Xfwm4 &&
        !bus_.start({QStringLiteral("org.xfce.Xfconf.service")}, error)) {
        stop();
        return false;
    }
    if (!windowManager_.start(windowManager, environment(), error)) {
        stop();
        return false;
    }
    return true;
}

void XServer::stop() {
    windowManager_.stop();
    bus_.stop();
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
    // GTK programs (xfwm4) would look for the accessibility bus, which is not there.
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    // Without a bus of the test's own, a session bus that is not there: Qt's programs neither reach
    // the desktop's bus nor autolaunch one for this display (where dbus-launch is missing, libdbus
    // leaks on trying).
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       !bus_.address().isEmpty()
                           ? bus_.address()
                           : QStringLiteral("unix:path=") +
                                 runtimeDir_.filePath(QStringLiteral("no-bus")));
    return environment;
}
