// The desktop's screen saver kept off by the desktops' real services, as Debian runs them, each on
// a session bus of the test's own and seen through the service's own view of who inhibits it:
// GNOME's session manager, MATE's session manager with mate-screensaver, mate-screensaver alone,
// xscreensaver's org.freedesktop.ScreenSaver, and a sandboxed game that reaches only the desktop
// portal, whose GTK backend passes the inhibition on to GNOME's session manager. A game holds one
// inhibition while it runs, none once it pauses or ends, and a killed game's goes with its bus
// name. What the game sends, and services that refuse or answer late, are in
// test_e2e_screen_saver_bus, against stand-ins.
#include "DesktopServices.h"
#include "LoginManagerStandIn.h"
#include "X11GameTest.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// A service of a desktop.
struct Program {
    QString path;
    // Separated by spaces; "%1" stands for the services' folder, "%2" for the session bus's
    // address.
    QString arguments;
    // Ready once it owns this name on the bus, or else once the file `readyFile` exists.
    QString ownedName;
    QString readyFile;
};

// Whose view of the inhibitions a test reads.
enum class View { SessionManager, MateScreenSaver, XScreenSaverLog };

struct DesktopSetup {
    QString name;
    QString currentDesktop;
    // In the order they start.
    QList<Program> programs;
    // Programs it needs besides those (run by one of them).
    QStringList alsoNeeds;
    View view;
    bool sandboxed;
    // The game's inhibition as the view shows it.
    QString inhibitor;
};

// A sandbox's application id, made up; a session manager takes no inhibition without one.
const QString sandboxedId = QStringLiteral("org.example.Myacheboy");
const QString reason = QStringLiteral("Идёт игра");

const QList<DesktopSetup>& desktopSetups() {
    // A session of no components (written by writeFiles): the session manager alone.
    const Program gnomeSession{
        QStringLiteral("/usr/libexec/gnome-session-binary"),
        QStringLiteral("--builtin --session=myacheboy-test --disable-acceleration-check "
                       "--autostart=%1/autostart"),
        QStringLiteral("org.gnome.SessionManager"),
        {}};
    const Program mateSession{
        QStringLiteral("mate-session"),
        QStringLiteral("--autostart=%1/autostart --disable-acceleration-check"),
        QStringLiteral("org.gnome.SessionManager"),
        {}};
    const Program mateScreenSaver{QStringLiteral("mate-screensaver"),
                                  QStringLiteral("--no-daemon"),
                                  QStringLiteral("org.mate.ScreenSaver"),
                                  {}};
    // xdg-desktop-portal-gtk inhibits through GNOME's session manager where it finds GNOME's
    // screen saver at its start, and otherwise through org.freedesktop.ScreenSaver.
    const QList<Program> portal{
        {QStringLiteral("gnome-screensaver"),
         QStringLiteral("--no-daemon"),
         QStringLiteral("org.gnome.ScreenSaver"),
         {}},
        {QStringLiteral("/usr/libexec/xdg-permission-store"),
         {},
         QStringLiteral("org.freedesktop.impl.portal.PermissionStore"),
         {}},
        {QStringLiteral("/usr/libexec/xdg-desktop-portal-gtk"),
         {},
         QStringLiteral("org.freedesktop.impl.portal.desktop.gtk"),
         {}},
        {QStringLiteral("/usr/libexec/xdg-desktop-portal"),
         {},
         QStringLiteral("org.freedesktop.portal.Desktop"),
         {}},
    };
    // As Flatpak does it: the game's bus is a filtering proxy that lets it talk to the portal
    // only, run in a sandbox whose /.flatpak-info names the application to the portal.
    const Program sandbox{
        QStringLiteral("bwrap"),
        QStringLiteral("--ro-bind /usr /usr --symlink usr/lib /lib --symlink usr/lib64 /lib64 "
                       "--symlink usr/bin /bin --bind /tmp /tmp --proc /proc --dev /dev "
                       "--ro-bind %1/flatpak-info /.flatpak-info --die-with-parent "
                       "-- xdg-dbus-proxy %2 %1/bus-proxy --filter "
                       "--talk=org.freedesktop.portal.*"),
        {},
        QStringLiteral("%1/bus-proxy")};

    // xscreensaver's bridge to the bus, which stops at once unless logind hands it a lock
    // against sleep: the bus standing for the system bus has a stand-in for that.
    const Program xscreensaver{QStringLiteral("/usr/libexec/xscreensaver/xscreensaver-systemd"),
                               QStringLiteral("-verbose"),
                               QStringLiteral("org.freedesktop.ScreenSaver"),
                               {}};

    const QString byDesktopId = QStringLiteral("myacheboy: ") + reason;
    static const QList<DesktopSetup> setups{
        {QStringLiteral("GNOME"),
         QStringLiteral("GNOME"),
         {gnomeSession},
         {},
         View::SessionManager,
         false,
         byDesktopId},
        {QStringLiteral("MATE"),
         QStringLiteral("MATE"),
         {mateSession, mateScreenSaver},
         {},
         View::SessionManager,
         false,
         byDesktopId},
        {QStringLiteral("mate-screensaver alone"),
         QStringLiteral("MATE"),
         {mateScreenSaver},
         {},
         View::MateScreenSaver,
         false,
         QStringLiteral("Мячебой: ") + reason},
        {QStringLiteral("xscreensaver"),
         QStringLiteral("X-Generic"),
         {xscreensaver},
         {},
         View::XScreenSaverLog,
         false,
         QStringLiteral("Мячебой: ") + reason},
        {QStringLiteral("GNOME, sandboxed game"),
         QStringLiteral("GNOME"),
         QList<Program>{gnomeSession} + portal + QList<Program>{sandbox},
         {QStringLiteral("xdg-dbus-proxy")},
         View::SessionManager,
         true,
         sandboxedId + QStringLiteral(": ") + reason},
    };
    return setups;
}

bool isInstalled(const QString& program) {
    return QFileInfo(program).isAbsolute() ? QFileInfo(program).isExecutable()
                                           : !QStandardPaths::findExecutable(program).isEmpty();
}

QDBusMessage ask(const QDBusConnection& bus, const QString& service, const QString& path,
                 const QString& interface, const QString& method,
                 const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, Deadlines::programTimeoutMs);
}

// The session manager's inhibitions of idleness, as "<application id>: <reason>".
QStringList sessionManagerInhibitors(const QDBusConnection& bus) {
    const QString service = QStringLiteral("org.gnome.SessionManager");
    const QDBusMessage listed = ask(bus, service, QStringLiteral("/org/gnome/SessionManager"),
                                    service, QStringLiteral("GetInhibitors"));
    const QDBusMessage idle =
        ask(bus, service, QStringLiteral("/org/gnome/SessionManager"), service,
            QStringLiteral("IsInhibited"), {QVariant::fromValue(8u)});
    if (listed.type() == QDBusMessage::ErrorMessage || idle.type() == QDBusMessage::ErrorMessage)
        return {QStringLiteral("no answer: ") + listed.errorMessage() + idle.errorMessage()};
    QStringList inhibitors;
    const auto paths = qdbus_cast<QList<QDBusObjectPath>>(listed.arguments().value(0));
    for (const QDBusObjectPath& path : paths) {
        const QString inhibitor = QStringLiteral("org.gnome.SessionManager.Inhibitor");
        const auto value = [&](const char* method) {
            return ask(bus, service, path.path(), inhibitor, QLatin1String(method))
                .arguments()
                .value(0);
        };
        if (value("GetFlags").toUInt() & 8u)
            inhibitors << value("GetAppId").toString() + QStringLiteral(": ") +
                              value("GetReason").toString();
    }
    // What the screen saver asks the session manager.
    if (idle.arguments().value(0).toBool() == inhibitors.isEmpty())
        inhibitors << QStringLiteral("IsInhibited(idle) says otherwise");
    return inhibitors;
}

// mate-screensaver's inhibitions, as "<application>: <reason>".
QStringList mateScreenSaverInhibitors(const QDBusConnection& bus) {
    const QString service = QStringLiteral("org.mate.ScreenSaver");
    const QDBusMessage listed = ask(bus, service, QStringLiteral("/org/mate/ScreenSaver"), service,
                                    QStringLiteral("GetInhibitors"));
    if (listed.type() == QDBusMessage::ErrorMessage)
        return {QStringLiteral("no answer: ") + listed.errorMessage()};
    // Each reads: Application="…"; Since="…"; Reason="…";
    static const QRegularExpression entry(
        QStringLiteral("Application=\"([^\"]*)\";.*Reason=\"([^\"]*)\""));
    QStringList inhibitors;
    for (const QString& line : listed.arguments().value(0).toStringList()) {
        const QRegularExpressionMatch match = entry.match(line);
        inhibitors << (match.hasMatch()
                           ? match.captured(1) + QStringLiteral(": ") + match.captured(2)
                           : line);
    }
    return inhibitors;
}

// xscreensaver's bridge has no method that tells its inhibitions, only its log (it runs with
// -verbose): they are replayed from there, as "<application>: <reason>".
QStringList xscreensaverInhibitors(const QString& logFile) {
    QFile log(logFile);
    if (!log.open(QIODevice::ReadOnly))
        return {QStringLiteral("no log in ") + logFile};
    static const QRegularExpression inhibited(QStringLiteral(
        ": inhibited by \"([^\"]*)\" \\([^)]*\\) with \"([^\"]*)\" cookie \"(\\w+)\""));
    // Released by the caller, or for it when it left the bus.
    static const QRegularExpression released(
        QStringLiteral("(?:: uninhibited by .* cookie \"|has died: uninhibiting )(\\w+)"));
    QMap<QString, QString> held;
    for (const QString& line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
        if (const auto match = inhibited.match(line); match.hasMatch())
            held.insert(match.captured(3),
                        match.captured(1) + QStringLiteral(": ") + match.captured(2));
        else if (const auto match = released.match(line); match.hasMatch())
            held.remove(match.captured(1));
    }
    return held.values();
}

} // namespace

class ScreenSaverDesktopsTest : public X11GameTest {
    Q_OBJECT

private slots:
    void inhibitedWhileAGameRuns_data();
    void inhibitedWhileAGameRuns();

protected:
    void configureEnvironment(QProcessEnvironment& environment) override;

private:
    // Stops the desktop running, if another, and starts `setup`'s; empty, or why it could not.
    QString startDesktop(int setup, const QProcessEnvironment& environment);
    QString writeFiles();
    QStringList inhibitors(View view) const;

    // Each row's desktop, by the row's tag: the game's bus depends on it before the row runs.
    QHash<QString, int> rowDesktops_;
    DesktopServices services_;
    LoginManagerStandIn loginManager_;
    int running_ = -1;
    QStringList missing_;
    QString desktopError_;
};

void ScreenSaverDesktopsTest::configureEnvironment(QProcessEnvironment& environment) {
    const int setup = rowDesktops_.value(QString::fromUtf8(QTest::currentDataTag()), -1);
    if (setup != running_)
        desktopError_ = startDesktop(setup, environment);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       setup >= 0 && desktopSetups()[setup].sandboxed
                           ? QStringLiteral("unix:path=") +
                                 QDir(services_.folder()).filePath(QStringLiteral("bus-proxy"))
                           : services_.busAddress());
}

QString ScreenSaverDesktopsTest::startDesktop(int setup, const QProcessEnvironment& environment) {
    services_.stopPrograms();
    running_ = -1;
    missing_.clear();
    if (setup < 0)
        return QStringLiteral("no desktop for this row");
    const DesktopSetup& wanted = desktopSetups()[setup];
    QStringList needed = wanted.alsoNeeds;
    for (const Program& program : wanted.programs)
        needed << program.path;
    for (const QString& program : std::as_const(needed))
        if (!isInstalled(program))
            missing_ << program;
    if (!missing_.isEmpty())
        return QStringLiteral("not installed: ") + missing_.join(QStringLiteral(", "));

    QString error;
    if (services_.busAddress().isEmpty()) {
        if (!services_.start(environment, &error) || !(error = writeFiles()).isEmpty())
            return error;
        if (!loginManager_.connect(services_.systemBusAddress()) || !loginManager_.setPresent(true))
            return QStringLiteral("the login manager's stand-in could not take its name");
    }
    services_.environment().insert(QStringLiteral("XDG_CURRENT_DESKTOP"), wanted.currentDesktop);
    const QDir folder(services_.folder());
    for (const Program& program : wanted.programs) {
        QStringList arguments;
        for (const QString& argument :
             program.arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            arguments << QString(argument)
                             .replace(QStringLiteral("%1"), folder.path())
                             .replace(QStringLiteral("%2"), services_.busAddress());
        const QString readyFile =
            QString(program.readyFile).replace(QStringLiteral("%1"), folder.path());
        // One left by an earlier run of the program would say it is ready before it is.
        if (!readyFile.isEmpty())
            QFile::remove(readyFile);
        const bool started =
            program.ownedName.isEmpty()
                ? services_.run(
                      program.path, arguments, [&] { return QFile::exists(readyFile); }, &error)
                : services_.runOwning(program.path, arguments, program.ownedName, &error);
        if (!started)
            return error;
    }
    running_ = setup;
    return {};
}

// The session manager's empty session and autostart folder, and the sandbox's application id.
QString ScreenSaverDesktopsTest::writeFiles() {
    const QDir folder(services_.folder());
    const QString sessions = folder.filePath(QStringLiteral("data/gnome-session/sessions"));
    QFile session(sessions + QStringLiteral("/myacheboy-test.session"));
    QFile flatpakInfo(folder.filePath(QStringLiteral("flatpak-info")));
    if (!QDir().mkpath(sessions) || !QDir().mkpath(folder.filePath(QStringLiteral("autostart"))) ||
        !session.open(QIODevice::WriteOnly) || !flatpakInfo.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write the desktop's files in ") + folder.path();
    session.write("[GNOME Session]\nName=Myacheboy test\nRequiredComponents=\n");
    flatpakInfo.write("[Application]\nname=" + sandboxedId.toUtf8() + '\n');
    services_.environment().insert(QStringLiteral("XDG_DATA_DIRS"),
                                   folder.filePath(QStringLiteral("data")) +
                                       QStringLiteral(":/usr/share"));
    return {};
}

QStringList ScreenSaverDesktopsTest::inhibitors(View view) const {
    switch (view) {
    case View::SessionManager:
        return sessionManagerInhibitors(services_.bus());
    case View::MateScreenSaver:
        return mateScreenSaverInhibitors(services_.bus());
    case View::XScreenSaverLog:
        return xscreensaverInhibitors(
            services_.outputFile(QStringLiteral("/usr/libexec/xscreensaver/xscreensaver-systemd")));
    }
    return {};
}

void ScreenSaverDesktopsTest::inhibitedWhileAGameRuns_data() {
    QTest::addColumn<int>("setup");
    // Keys pressed after New; "kill" kills the game instead.
    QTest::addColumn<QStringList>("steps");
    // Whether the game holds an inhibition after each.
    QTest::addColumn<QList<bool>>("inhibitedAfter");
    for (int setup = 0; setup < desktopSetups().size(); ++setup) {
        const QByteArray name = desktopSetups()[setup].name.toUtf8();
        const QByteArray pauseTag = name + ": Pause, resume, End";
        QTest::newRow(pauseTag.constData())
            << setup
            << QStringList{QStringLiteral("F3"), QStringLiteral("F3"), QStringLiteral("F4")}
            << QList<bool>{false, true, false};
        const QByteArray killTag = name + ": killed";
        QTest::newRow(killTag.constData())
            << setup << QStringList{QStringLiteral("kill")} << QList<bool>{false};
        rowDesktops_.insert(QString::fromUtf8(pauseTag), setup);
        rowDesktops_.insert(QString::fromUtf8(killTag), setup);
    }
}

void ScreenSaverDesktopsTest::inhibitedWhileAGameRuns() {
    QFETCH(int, setup);
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, inhibitedAfter);
    if (!missing_.isEmpty())
        QSKIP(qPrintable(desktopError_));
    QVERIFY2(desktopError_.isEmpty(), qPrintable(desktopError_));
    const View view = desktopSetups()[setup].view;
    const QStringList held{desktopSetups()[setup].inhibitor};

    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(view), QStringList{}, reactionTimeoutMs);
    QVERIFY2(startNewGame(), "the game did not start");
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(view), held, reactionTimeoutMs);
    for (qsizetype step = 0; step < steps.size(); ++step) {
        if (steps[step] == QLatin1String("kill"))
            game().process().kill();
        else
            QVERIFY2(desktop().pressLikeAPerson({steps[step]}), qPrintable(desktop().error()));
        QTRY_COMPARE_WITH_TIMEOUT(inhibitors(view), inhibitedAfter[step] ? held : QStringList{},
                                  reactionTimeoutMs);
    }
}

QTEST_GUILESS_MAIN(ScreenSaverDesktopsTest)
#include "test_e2e_screen_saver_desktops.moc"
