// The desktop's screen saver over the session bus, as KDE, GNOME and Xfce offer it: a stand-in for
// org.freedesktop.ScreenSaver on a bus of the test's own sees Inhibit when a game starts or resumes
// and UnInhibit with the same cookie when it pauses, ends or quits, the game going on while a slow
// desktop takes its time to answer; a killed game's bus name goes, which has a real desktop release
// its cookies.
#include "ScreenSaverStandIn.h"
#include "SessionBus.h"
#include "X11GameTest.h"

#include <QTest>

namespace {

const QString inhibit1 = QStringLiteral("Inhibit Мячебой: Идёт игра = 1");
const QString inhibit2 = QStringLiteral("Inhibit Мячебой: Идёт игра = 2");
const QString uninhibit1 = QStringLiteral("UnInhibit 1");
const QString gameLeft = QStringLiteral("the game left");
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
    void configureEnvironment(QProcessEnvironment& environment) override;

private:
    // The stand-in's calls, the game's bus name written as "the game".
    QStringList calls() const;

    SessionBus bus_;
    QString busError_;
    ScreenSaverStandIn standIn_;
};

// The bus and the stand-in come with the first game; each game starts with a clean record.
void ScreenSaverBusTest::configureEnvironment(QProcessEnvironment& environment) {
    if (bus_.address().isEmpty() && busError_.isEmpty()) {
        if (bus_.start({}, &busError_)) {
            const QDBusConnection connection = QDBusConnection::connectToBus(
                bus_.address(), QStringLiteral("screen-saver-stand-in"));
            if (!connection.isConnected() || !standIn_.start(connection))
                busError_ = QStringLiteral("the stand-in could not take its name on the bus");
        }
    }
    standIn_.clear();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.address());
}

void ScreenSaverBusTest::inhibitedWhileAGameRuns_data() {
    QTest::addColumn<int>("replyDelayMs");
    // Keys pressed after New; "kill" kills the game instead, "close" closes its window as the
    // window manager's close button does.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("New") << 0 << QStringList{} << QStringList{inhibit1};
    QTest::newRow("Pause") << 0 << QStringList{QStringLiteral("F3")}
                           << QStringList{inhibit1, uninhibit1};
    QTest::newRow("resume") << 0 << QStringList{QStringLiteral("F3"), QStringLiteral("F3")}
                            << QStringList{inhibit1, uninhibit1, inhibit2};
    QTest::newRow("End") << 0 << QStringList{QStringLiteral("F4")}
                         << QStringList{inhibit1, uninhibit1};
    QTest::newRow("End while paused")
        << 0 << QStringList{QStringLiteral("F3"), QStringLiteral("F4")}
        << QStringList{inhibit1, uninhibit1};
    QTest::newRow("Ctrl+Q") << 0 << QStringList{QStringLiteral("ctrl+q")}
                            << QStringList{inhibit1, uninhibit1, gameLeft};
    QTest::newRow("closed by the window manager")
        << 0 << QStringList{QStringLiteral("close")} << QStringList{inhibit1, uninhibit1, gameLeft};
    // The cookie comes after the game paused: it goes back at once.
    QTest::newRow("the answer after Pause")
        << slowReplyMs << QStringList{QStringLiteral("F3")} << QStringList{inhibit1, uninhibit1};
    // A real desktop releases the cookies of a caller that leaves the bus.
    QTest::newRow("killed") << 0 << QStringList{QStringLiteral("kill")}
                            << QStringList{inhibit1, gameLeft};
}

void ScreenSaverBusTest::inhibitedWhileAGameRuns() {
    QFETCH(int, replyDelayMs);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, expected);
    QVERIFY2(busError_.isEmpty(), qPrintable(busError_));
    standIn_.setReplyDelay(replyDelayMs);

    QVERIFY2(startNewGame(), "the game did not start");
    QTRY_COMPARE_WITH_TIMEOUT(calls(), QStringList{inhibit1}, reactionTimeoutMs);
    // The game goes on while the desktop has yet to answer.
    QVERIFY2(waitForBallToTravel(20), "the ball stopped");
    for (const QString& key : keys) {
        if (key == QLatin1String("kill"))
            game().process().kill();
        else if (key == QLatin1String("close"))
            QVERIFY2(x().requestClose(gameWindow()), qPrintable(xError()));
        else
            QVERIFY2(desktop().pressLikeAPerson({key}), qPrintable(desktop().error()));
    }
    QTRY_COMPARE_WITH_TIMEOUT(calls(), expected, replyDelayMs + reactionTimeoutMs);
}

// The key binding window reads keys, but a key capture is no game.
void ScreenSaverBusTest::keyCaptureLeavesTheSaverAlone() {
    QVERIFY2(busError_.isEmpty(), qPrintable(busError_));
    QVERIFY2(focusWindow(gameWindow()), "the game's window did not take the focus");
    QVERIFY2(desktop().pressLikeAPerson({QStringLiteral("ctrl+k")}), qPrintable(desktop().error()));
    QTRY_VERIFY_WITH_TIMEOUT(keyCaptureRunning(), windowTimeoutMs);
    QTest::qWait(reactionTimeoutMs);
    QCOMPARE(calls(), QStringList{});
}

QStringList ScreenSaverBusTest::calls() const {
    QStringList calls = standIn_.calls();
    const QString game = standIn_.firstCaller();
    if (!game.isEmpty())
        calls.replaceInStrings(game, QStringLiteral("the game"));
    return calls;
}

QTEST_GUILESS_MAIN(ScreenSaverBusTest)
#include "test_e2e_screen_saver_bus.moc"
