// A window manager has taken the screen once the root window's _NET_SUPPORTING_WM_CHECK names its
// check window: windows mapped from then on are managed.
#include "WindowManager.h"

#include "ChildProcess.h"

#include <QDeadlineTimer>
#include <memory>
#include <xcb/xcb.h>

namespace {

constexpr int startTimeoutMs = 10000;

bool managesScreen(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t check) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    return reply && xcb_get_property_value_length(reply.get()) == 4;
}

} // namespace

WindowManager::~WindowManager() {
    stop();
}

QString WindowManager::program(WindowManagerKind kind) {
    return kind == WindowManagerKind::Openbox ? QStringLiteral("openbox") : QStringLiteral("xfwm4");
}

bool WindowManager::start(WindowManagerKind kind, const QProcessEnvironment& environment,
                          QString* error) {
    const QByteArray display = environment.value(QStringLiteral("DISPLAY")).toLatin1();
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owner(connection,
                                                                             &xcb_disconnect);
    if (xcb_connection_has_error(connection)) {
        *error = QStringLiteral("cannot reach display ") + QString::fromLatin1(display);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name),
                              nullptr),
        &std::free);
    if (!atom) {
        *error = QStringLiteral("cannot name _NET_SUPPORTING_WM_CHECK");
        return false;
    }

    QStringList arguments;
    if (kind == WindowManagerKind::Xfwm4)
        arguments << QStringLiteral("--compositor=off");
    process_.setProcessEnvironment(environment);
    dieWithTestProcess(process_);
    process_.start(program(kind), arguments);
    const QDeadlineTimer deadline(startTimeoutMs);
    while (!managesScreen(connection, root, atom->atom)) {
        // Waiting for the end is the pause between looks, and sees a manager that gave up.
        if (process_.state() == QProcess::NotRunning || process_.waitForFinished(20) ||
            deadline.hasExpired()) {
            *error = program(kind) + QStringLiteral(" did not take the screen: ") +
                     QString::fromLocal8Bit(process_.readAllStandardError());
            stop();
            return false;
        }
    }
    return true;
}

void WindowManager::stop() {
    stopProcess(process_);
}
