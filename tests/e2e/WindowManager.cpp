// A window manager has taken the screen once the root window's _NET_SUPPORTING_WM_CHECK names its
// check window: windows mapped from then on are managed.
#include "WindowManager.h"

#include "ChildProcess.h"
#include "Deadlines.h"
#include "XcbSupport.h"

#include <QDeadlineTimer>
#include <cstdlib>

namespace {

// Reads one 32-bit item of `check` from the root window. A window id fills exactly 4 bytes, so a
// set property gives a length of 4 and a missing one 0. A failed request gives a null reply, which
// counts as not managed yet.
bool managesScreen(xcb_connection_t* connection, xcb_atom_t check) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, rootWindow(connection), check, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    const bool named = reply && xcb_get_property_value_length(reply) == 4;
    // xcb hands the reply over to the caller, so it is freed here, after its length has been read.
    std::free(reply);
    return named;
}

} // namespace

// This also runs for a manager that was never started or has been stopped already, so stop() has
// to cope with a process that is not running.
WindowManager::~WindowManager() {
    stop();
}

QString WindowManager::program(WindowManagerKind kind) {
    return kind == WindowManagerKind::Openbox ? QStringLiteral("openbox") : QStringLiteral("xfwm4");
}

QStringList WindowManager::programs(WindowManagerKind kind) {
    if (kind == WindowManagerKind::Xfwm4)
        return {program(kind), QStringLiteral("dbus-daemon")};
    return {program(kind)};
}

bool WindowManager::start(WindowManagerKind kind, const QProcessEnvironment& environment,
                          QString* error) {
    const XcbConnection connection =
        connectToDisplay(environment.value(QStringLiteral("DISPLAY")), error);
    if (!connection)
        return false;
    const auto check = internAtom(connection.get(), "_NET_SUPPORTING_WM_CHECK");
    if (!check) {
        *error = QStringLiteral("the X server did not name _NET_SUPPORTING_WM_CHECK");
        return false;
    }

    QStringList arguments;
    if (kind == WindowManagerKind::Xfwm4)
        arguments << QStringLiteral("--compositor=off");
    process_.setProcessEnvironment(environment);
    dieWithTestProcess(process_);
    process_.start(program(kind), arguments);
    const QDeadlineTimer deadline(Deadlines::serverStartTimeoutMs);
    // The screen is checked before the first wait, and then after each wait of up to 20 ms. The
    // NotRunning test is needed because waitForFinished() returns false for a process that has
    // already ended.
    while (!managesScreen(connection.get(), *check)) {
        // Waiting for the end is the pause between looks, and sees a manager that gave up.
        if (process_.state() == QProcess::NotRunning || process_.waitForFinished(20) ||
            deadline.hasExpired()) {
            *error = program(kind) + QStringLiteral(" did not take the screen: ") +
                     QString::fromLocal8Bit(process_.readAllStandardError());
            // On a timeout the manager is still running; stopping it keeps a failed start from
            // leaving one behind.
            stop();
            return false;
        }
    }
    return true;
}

void WindowManager::stop() {
    stopProcess(process_);
}
