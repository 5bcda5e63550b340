// The desktop's screen saver over the session bus: stand-ins for the services desktops keep it
// with (the freedesktop screen saver, GNOME's session manager, mate-screensaver, the desktop
// portal) on a bus of the test's own, each there or missing as a row says, see the inhibition
// asked for when a game starts or resumes, of the first present in the game's order, and given
// back when it pauses, ends or quits, the game going on while a slow desktop takes its time to
// answer; a killed game's bus name goes, which has a real desktop release what it held. Real
// services show the same in test_e2e_screen_saver_desktops.
#include "ScreenSaverStandIn.h"
#include "SessionBus.h"
#include "X11GameTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

namespace {

const QString freedesktop = QStringLiteral("freedesktop");
const QString gnomeSession = QStringLiteral("gnome-session");
const QString mate = QStringLiteral("mate");
const QString portal = QStringLiteral("portal");

const QString inhibit1 = QStringLiteral("freedesktop: Inhibit Мячебой, Идёт игра = 1");
const QString inhibit2 = QStringLiteral("freedesktop: Inhibit Мячебой, Идёт игра = 2");
const QString uninhibit1 = QStringLiteral("freedesktop: UnInhibit 1");
const QString sessionInhibit =
    QStringLiteral("gnome-session: Inhibit myacheboy, 0, Идёт игра, 8 = 1");
const QString mateInhibit = QStringLiteral("mate: Inhibit Мячебой, Идёт игра = 1");
const QString portalInhibit = QStringLiteral(
    "portal: Inhibit '', 8, {reason: Идёт игра} = /org/freedesktop/portal/desktop/request/1");
const QString portalClose =
    QStringLiteral("portal: Close /org/freedesktop/portal/desktop/request/1");
// A desktop slow enough that the player pauses before its answer comes.
constexpr int slowReplyMs = 4000;

} // namespace

class ScreenSaverBusTest : public X11GameTest {
    Q_OBJECT

private slots:
    void inhibitedWhileAGameRuns_data();
    void inhibitedWhileAGameRuns();
    void keyCaptureLeavesTheSaverAlone();

protected:
    void configureGame(HookedGame& game) override;
    void configureEnvironment(QProcessEnvironment& environment) override;

private:
    // The stand-ins' log, the game's bus name written as "the game".
    QStringList log() const;
    QString gameErrors() const;

    SessionBus bus_;
    QString busError_;
    QStringList log_;
    std::vector<std::unique_ptr<ScreenSaverStandIn>> standIns_;
    QTemporaryDir errorDir_;
};

void ScreenSaverBusTest::configureGame(HookedGame& game) {
    game.setErrorFile(errorDir_.filePath(QStringLiteral("game-stderr.txt")));
}

// The bus and the stand-ins come with the first game; each game starts with a clean log and all of
// them present.
void ScreenSaverBusTest::configureEnvironment(QProcessEnvironment& environment) {
    if (bus_.address().isEmpty() && busError_.isEmpty() && bus_.start({}, &busError_)) {
        using Kind = ScreenSaverStandIn::Kind;
        for (Kind kind : {Kind::FreedesktopScreenSaver, Kind::GnomeSessionManager,
                          Kind::MateScreenSaver, Kind::Portal}) {
            standIns_.push_back(std::make_unique<ScreenSaverStandIn>(kind, log_));
            if (!standIns_.back()->connect(bus_.address()))
                busError_ = QStringLiteral("a stand-in could not put its object on the bus");
        }
    }
    log_.clear();
    for (const auto& standIn : standIns_) {
        standIn->clear();
        if (!standIn->setPresent(true))
            busError_ = QStringLiteral("a stand-in could not take or give up its name");
    }
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.address());
}

void ScreenSaverBusTest::inhibitedWhileAGameRuns_data() {
    // The stand-ins on the bus, by label; the others are missing.
    QTest::addColumn<QStringList>("present");
    // Of those, the ones that refuse the game.
    QTest::addColumn<QStringList>("refusing");
    QTest::addColumn<int>("replyDelayMs");
    // The log once the game has started.
    QTest::addColumn<QStringList>("onNew");
    // Keys pressed after New; "kill" kills the game instead, "close" closes its window as the
    // window manager's close button does.
    QTest::addColumn<QStringList>("keys");
    // What the log gains after them.
    QTest::addColumn<QStringList>("afterKeys");

    const QStringList onlyFreedesktop{freedesktop};
    const QStringList onNew{inhibit1};
    QTest::newRow("New") << onlyFreedesktop << QStringList{} << 0 << onNew << QStringList{}
                         << QStringList{};
    QTest::newRow("Pause") << onlyFreedesktop << QStringList{} << 0 << onNew
                           << QStringList{QStringLiteral("F3")} << QStringList{uninhibit1};
    QTest::newRow("resume") << onlyFreedesktop << QStringList{} << 0 << onNew
                            << QStringList{QStringLiteral("F3"), QStringLiteral("F3")}
                            << QStringList{uninhibit1, inhibit2};
    QTest::newRow("End") << onlyFreedesktop << QStringList{} << 0 << onNew
                         << QStringList{QStringLiteral("F4")} << QStringList{uninhibit1};
    QTest::newRow("End while paused")
        << onlyFreedesktop << QStringList{} << 0 << onNew
        << QStringList{QStringLiteral("F3"), QStringLiteral("F4")} << QStringList{uninhibit1};
    QTest::newRow("Ctrl+Q") << onlyFreedesktop << QStringList{} << 0 << onNew
                            << QStringList{QStringLiteral("ctrl+q")}
                            << QStringList{uninhibit1,
                                           QStringLiteral("freedesktop: the game left")};
    QTest::newRow("closed by the window manager")
        << onlyFreedesktop << QStringList{} << 0 << onNew << QStringList{QStringLiteral("close")}
        << QStringList{uninhibit1, QStringLiteral("freedesktop: the game left")};
    // The cookie comes after the game paused: it goes back at once.
    QTest::newRow("the answer after Pause")
        << onlyFreedesktop << QStringList{} << slowReplyMs << onNew
        << QStringList{QStringLiteral("F3")} << QStringList{uninhibit1};
    // A real desktop releases the cookies of a caller that leaves the bus.
    QTest::newRow("killed") << onlyFreedesktop << QStringList{} << 0 << onNew
                            << QStringList{QStringLiteral("kill")}
                            << QStringList{QStringLiteral("freedesktop: the game left")};

    // The first present in the game's order is asked; a refusal has the next one asked.
    const QStringList pause{QStringLiteral("F3")};
    QTest::newRow("all present: the freedesktop screen saver")
        << QStringList{freedesktop, gnomeSession, mate, portal} << QStringList{} << 0 << onNew
        << pause << QStringList{uninhibit1};
    QTest::newRow("GNOME or MATE: the session manager")
        << QStringList{gnomeSession, mate, portal} << QStringList{} << 0
        << QStringList{sessionInhibit} << pause
        << QStringList{QStringLiteral("gnome-session: Uninhibit 1")};
    QTest::newRow("mate-screensaver without its session")
        << QStringList{mate, portal} << QStringList{} << 0 << QStringList{mateInhibit} << pause
        << QStringList{QStringLiteral("mate: UnInhibit 1")};
    QTest::newRow("a sandbox: the portal")
        << QStringList{portal} << QStringList{} << 0 << QStringList{portalInhibit} << pause
        << QStringList{portalClose};
    QTest::newRow("the session manager refuses")
        << QStringList{gnomeSession, mate} << QStringList{gnomeSession} << 0
        << QStringList{QStringLiteral("gnome-session: refused Inhibit myacheboy, 0, Идёт игра, 8"),
                       mateInhibit}
        << pause << QStringList{QStringLiteral("mate: UnInhibit 1")};
    // Nothing to ask: the game plays on, and says nothing of it.
    QTest::newRow("none present") << QStringList{} << QStringList{} << 0 << QStringList{} << pause
                                  << QStringList{};
}

void ScreenSaverBusTest::inhibitedWhileAGameRuns() {
    QFETCH(QStringList, present);
    QFETCH(QStringList, refusing);
    QFETCH(int, replyDelayMs);
    QFETCH(QStringList, onNew);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, afterKeys);
    QVERIFY2(busError_.isEmpty(), qPrintable(busError_));
    for (const auto& standIn : standIns_) {
        QVERIFY(standIn->setPresent(present.contains(standIn->label())));
        standIn->setRefusing(refusing.contains(standIn->label()));
        standIn->setReplyDelay(replyDelayMs);
    }

    QVERIFY2(startNewGame(), "the game did not start");
    // The game goes on while the desktop has yet to answer.
    QVERIFY2(waitForBallToTravel(20), "the ball stopped");
    QTRY_COMPARE_WITH_TIMEOUT(log(), onNew, reactionTimeoutMs);
    for (const QString& key : keys) {
        if (key == QLatin1String("kill"))
            game().process().kill();
        else if (key == QLatin1String("close"))
            QVERIFY2(x().requestClose(gameWindow()), qPrintable(xError()));
        else
            QVERIFY2(desktop().pressLikeAPerson({key}), qPrintable(desktop().error()));
    }
    QTRY_COMPARE_WITH_TIMEOUT(log(), onNew + afterKeys, replyDelayMs + reactionTimeoutMs);
    QCOMPARE(gameErrors(), QString());
}

// The key binding window reads keys, but a key capture is no game.
void ScreenSaverBusTest::keyCaptureLeavesTheSaverAlone() {
    QVERIFY2(busError_.isEmpty(), qPrintable(busError_));
    QVERIFY2(focusWindow(gameWindow()), "the game's window did not take the focus");
    QVERIFY2(desktop().pressLikeAPerson({QStringLiteral("ctrl+k")}), qPrintable(desktop().error()));
    QTRY_VERIFY_WITH_TIMEOUT(keyCaptureRunning(), windowTimeoutMs);
    QTest::qWait(reactionTimeoutMs);
    QCOMPARE(log(), QStringList{});
}

QStringList ScreenSaverBusTest::log() const {
    QStringList log = log_;
    for (const auto& standIn : standIns_)
        if (const QString game = standIn->firstCaller(); !game.isEmpty())
            log.replaceInStrings(game, QStringLiteral("the game"));
    return log;
}

QString ScreenSaverBusTest::gameErrors() const {
    QFile file(errorDir_.filePath(QStringLiteral("game-stderr.txt")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

QTEST_GUILESS_MAIN(ScreenSaverBusTest)
#include "test_e2e_screen_saver_bus.moc"
