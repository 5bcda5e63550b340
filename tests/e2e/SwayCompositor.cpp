// A test run as root starts sway as `nobody` in a runtime folder made over to that user (mode
// 0700); the test's own programs reach its socket by its full path, which root may. Run as anyone
// else, everything runs as that user.
#include "SwayCompositor.h"

#include "Deadlines.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Runs a headless sway as a child process and drives it through command-line tools. start picks
// the user, writes the configuration into a new runtime folder, hands the folder over, launches
// sway and polls that folder for the Wayland socket and the name of the X display. From these it
// builds the environments for clients and the tool runner, so run, screenshot, views and command
// need a successful start first. Window queries turn the JSON tree from swaymsg into a flat list,
// and a failed tool leaves its message in error_.
const char* const unprivilegedUser = "nobody";

// The user sway runs as: the test's own, or `nobody` for root.
struct RunAs {
    uid_t uid;
    gid_t gid;
};

// Empty only when the test runs as root and the system has no such user.
std::optional<RunAs> swayUser() {
    if (::geteuid() != 0)
        return RunAs{::geteuid(), ::getegid()};
    const passwd* user = ::getpwnam(unprivilegedUser);
    if (user == nullptr)
        return std::nullopt;
    // getpwnam returns storage that a later lookup may overwrite, so the two numbers are copied
    // out at once.
    return RunAs{user->pw_uid, user->pw_gid};
}

// XWayland lets in only clients of its own user unless told otherwise: the test's user, who may be
// another, is let in before the display is made known.
QString config(QSize outputSize, const QString& displayFile) {
    const passwd* testUser = ::getpwuid(::geteuid());
    // The shell creates the display file before printf fills it, so a reader may find it empty for
    // a moment. Because of the &&, it is written only once xhost has let the test's user in. The
    // "%s" has no digit, so arg() leaves it for the shell; a size of 1024 by 768 gives "resolution
    // 1024x768".
    return QStringLiteral("output * resolution %1x%2 position 0 0\n"
                          "default_border none\n"
                          "default_floating_border none\n"
                          "focus_follows_mouse no\n"
                          "xwayland enable\n"
                          // Commands run once XWayland's display is set in sway's environment.
                          "exec xhost +si:localuser:%3 >/dev/null && printf %s \"$DISPLAY\" > %4\n")
        .arg(outputSize.width())
        .arg(outputSize.height())
        .arg(QString::fromLocal8Bit(testUser ? testUser->pw_name : "root"), displayFile);
}

// Walks the tree depth first. A node with a "pid" counts as a window; others, such as workspaces,
// only lead to their children. A hidden window is skipped, but its children are still visited.
void collectViews(const QJsonObject& node, QList<SwayView>& views) {
    if (node.contains(QStringLiteral("pid")) && node.value(QStringLiteral("visible")).toBool()) {
        const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
        views << SwayView{node.value(QStringLiteral("id")).toInteger(),
                          node.value(QStringLiteral("pid")).toInteger(),
                          QRect(rect.value(QStringLiteral("x")).toInt(),
                                rect.value(QStringLiteral("y")).toInt(),
                                rect.value(QStringLiteral("width")).toInt(),
                                rect.value(QStringLiteral("height")).toInt()),
                          node.value(QStringLiteral("focused")).toBool()};
    }
    // sway keeps floating windows in a list apart from the tiled ones, so both have to be
    // followed.
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            collectViews(child.toObject(), views);
}

} // namespace

// Members are destroyed in reverse order, the runtime folder before process_. Stopping here ends
// sway while its folder still exists.
SwayCompositor::~SwayCompositor() {
    stop();
}

QStringList SwayCompositor::missingPrograms() {
    QStringList missing;
    for (const char* program : {"sway", "swaymsg", "wtype", "grim", "Xwayland", "xhost"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            missing << QString::fromLatin1(program);
    return missing;
}

bool SwayCompositor::start(QSize outputSize, QString* error) {
    const auto user = swayUser();
    if (!user) {
        *error = QStringLiteral("there is no user %1 to run sway as")
                     .arg(QString::fromLatin1(unprivilegedUser));
        return false;
    }
    // A new folder for each start holds no socket or display file of an earlier run. It must exist
    // before displayFile() is called below.
    runtimeDir_ = std::make_unique<QTemporaryDir>();
    const QString configFile = runtimeDir_->filePath(QStringLiteral("config"));
    QFile file(configFile);
    // flush is needed because the file object stays open while sway reads the file. The folder is
    // given away last, once its contents are written; for a test not run as root, chown names the
    // owner it already has.
    if (!runtimeDir_->isValid() || !clientRuntimeDir_.isValid() ||
        !file.open(QIODevice::WriteOnly) ||
        file.write(config(outputSize, displayFile()).toUtf8()) < 0 || !file.flush() ||
        ::chown(QFile::encodeName(runtimeDir_->path()).constData(), user->uid, user->gid) != 0) {
        *error = QStringLiteral("cannot make sway's runtime folder");
        return false;
    }

    // Starts empty rather than from the test's environment, so no display or session variable of
    // the test's reaches sway. PATH is passed on because sway has to find Xwayland and xhost.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), runtimeDir_->path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_->path());
    // No screen, no GPU and no input devices are needed: a headless backend, software rendering,
    // and leave to start without any device.
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(runtimeDir_->path());
    // The user was looked up before the fork, so the child only needs these plain numbers and
    // makes no library lookups between fork and exec.
    const RunAs runAs = *user;
    process_.setChildProcessModifier([runAs] {
        // Groups go first and the user last, since after setuid the process may no longer change
        // its groups. _exit ends the child without running the exit handlers copied from the test.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(runAs.gid) != 0 || ::setuid(runAs.uid) != 0))
            ::_exit(127);
        // Set after the change of user, which clears it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    process_.start(QStringLiteral("sway"), {QStringLiteral("-c"), configFile});

    const QDeadlineTimer deadline(Deadlines::serverStartTimeoutMs);
    while (process_.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        // The two signs of readiness appear at different times, so each pass looks for both and
        // the loop goes on until neither is empty.
        waylandSocket_ = socket("wayland-");
        QFile display(displayFile());
        if (!waylandSocket_.isEmpty() && display.open(QIODevice::ReadOnly))
            xDisplay_ = QString::fromLatin1(display.readAll().trimmed());
        if (!waylandSocket_.isEmpty() && !xDisplay_.isEmpty())
            break;
        QThread::msleep(50);
    }
    // Judged by what was found, not by the deadline: a last pass that finds both just as time runs
    // out still counts as a start.
    if (waylandSocket_.isEmpty() || xDisplay_.isEmpty()) {
        *error = QStringLiteral("sway did not start: ") +
                 QString::fromLocal8Bit(process_.readAllStandardError().right(2000));
        stop();
        return false;
    }
    // Has to come after the wait, because waylandEnvironment() copies the socket path found there.
    // SWAYSOCK tells swaymsg which sway to talk to.
    QProcessEnvironment tools = waylandEnvironment();
    tools.insert(QStringLiteral("SWAYSOCK"), socket("sway-ipc."));
    tools_ = std::make_unique<XClient>(tools);
    return true;
}

void SwayCompositor::stop() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(Deadlines::programTimeoutMs);
    }
}

QString SwayCompositor::displayFile() const {
    return runtimeDir_->filePath(QStringLiteral("display"));
}

// sway names its Wayland socket and its IPC socket itself; the Wayland socket has a lock file
// beside it.
QString SwayCompositor::socket(const char* prefix) const {
    // QDir leaves sockets out of a listing unless System entries are asked for.
    const QStringList found =
        QDir(runtimeDir_->path())
            .entryList({QString::fromLatin1(prefix) + QLatin1Char('*')}, QDir::System);
    for (const QString& entry : found)
        if (!entry.endsWith(QLatin1String(".lock")))
            return runtimeDir_->filePath(entry);
    return {};
}

QProcessEnvironment SwayCompositor::waylandEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these a program cannot fall back to the X display the test itself may be running on.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("XAUTHORITY"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket_);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // sway's own folder may belong to another user, so clients get one owned by the test's user.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), clientRuntimeDir_.path());
    // A session bus that is not there, as on the test's X displays.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") +
                           clientRuntimeDir_.filePath(QStringLiteral("no-bus")));
    return environment;
}

// XAUTHORITY stays removed: access comes from the xhost rule in sway's configuration.
// WAYLAND_DISPLAY stays set, and the xcb platform is what makes a Qt program use X.
QProcessEnvironment SwayCompositor::xwaylandEnvironment() const {
    QProcessEnvironment environment = waylandEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), xDisplay_);
    return environment;
}

std::optional<QByteArray> SwayCompositor::run(const QString& program,
                                              const QStringList& arguments) {
    auto output = tools_->run(program, arguments);
    // Written only on failure, so error() keeps the last failure even after later runs succeed.
    if (!output)
        error_ = tools_->error();
    return output;
}

std::optional<QImage> SwayCompositor::screenshot() {
    // The "-" sends the picture to stdout. This does not go through run(), so it copies the error
    // itself.
    auto picture = tools_->runForPicture(
        QStringLiteral("grim"), {QStringLiteral("-t"), QStringLiteral("ppm"), QStringLiteral("-")},
        "PPM");
    if (!picture)
        error_ = tools_->error();
    return picture;
}

// Nothing means that swaymsg failed; an empty list means that the tree showed no visible window.
std::optional<QList<SwayView>> SwayCompositor::views() {
    const auto tree =
        run(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")});
    if (!tree)
        return std::nullopt;
    QList<SwayView> views;
    collectViews(QJsonDocument::fromJson(*tree).object(), views);
    return views;
}

bool SwayCompositor::command(qint64 id, const QString& command) {
    // Tells only whether swaymsg ran, not what the command changed; a caller who must know reads
    // the tree again, as SwayDesktop::focusWindow does.
    return run(QStringLiteral("swaymsg"), {QStringLiteral("[con_id=%1]").arg(id), command})
        .has_value();
}
