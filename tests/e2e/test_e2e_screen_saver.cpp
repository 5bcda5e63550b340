// The X server's screen saver under a match of two computer players, which make no input: with a
// timeout of 1 s it stays off while the game runs, and comes on once the game pauses, ends or dies.
#include "X11GameTest.h"
#include "XcbSupport.h"

#include <QTest>
#include <xcb/screensaver.h>

namespace {

constexpr int saverTimeoutSeconds = 1;
// Longer than the timeout by far: without the game's suspend the saver comes on within it.
constexpr int playWatchMs = 4000;
// The timeout and some time for the server's own tick.
constexpr int saverComesOnMs = 4000;
constexpr int lookIntervalMs = 250;

} // namespace

class ScreenSaverTest : public X11GameTest {
    Q_OBJECT

private slots:
    void offOnlyWhileAGameRuns_data();
    void offOnlyWhileAGameRuns();

private:
    // Whether the server's screen saver is on now, as MIT-SCREEN-SAVER reports it.
    std::optional<bool> saverOn();
    // Waits `milliseconds`, looking at the saver every quarter second; empty if it stayed off,
    // otherwise when it came on or what went wrong.
    QString saverStaysOff(int milliseconds);
    bool waitForSaver();
    // Ticks both computer players in the settings dialog with the keyboard, as a person does.
    bool chooseTwoComputerPlayers();

    XcbConnection connection_;
};

void ScreenSaverTest::offOnlyWhileAGameRuns_data() {
    QTest::addColumn<QString>("stop");
    QTest::newRow("Pause") << QStringLiteral("F3");
    QTest::newRow("End") << QStringLiteral("F4");
    // The X server drops a dead client's suspend.
    QTest::newRow("killed") << QString();
}

void ScreenSaverTest::offOnlyWhileAGameRuns() {
    QFETCH(QString, stop);
    QString error;
    connection_ = connectToDisplay(xserver().display(), &error);
    QVERIFY2(connection_, qPrintable(error));
    QVERIFY2(
        x().run(QStringLiteral("xset"),
                {QStringLiteral("s"), QString::number(saverTimeoutSeconds), QStringLiteral("0")}),
        qPrintable(xError()));
    QVERIFY2(chooseTwoComputerPlayers(), "the settings dialog did not take both computer players");
    // Without a game the display left alone blanks: the server's saver works on this display.
    QVERIFY2(waitForSaver(), "the screen saver did not come on before the game");

    QVERIFY2(startNewGame(), "the game did not start");
    QTRY_VERIFY_WITH_TIMEOUT(saverOn() == false, reactionTimeoutMs);
    QCOMPARE(saverStaysOff(playWatchMs), QString());
    QVERIFY2(game().waitUntilPlaying(reactionTimeoutMs), "the game stopped on its own");
    QVERIFY2(waitForBallToTravel(10), "the ball stopped");

    if (stop.isEmpty())
        game().process().kill();
    else
        QVERIFY2(desktop().pressLikeAPerson({stop}), qPrintable(desktop().error()));
    QVERIFY2(waitForSaver(), "the screen saver did not come on after the game");
}

std::optional<bool> ScreenSaverTest::saverOn() {
    xcb_connection_t* connection = connection_.get();
    xcb_screensaver_query_info_reply_t* reply = xcb_screensaver_query_info_reply(
        connection, xcb_screensaver_query_info(connection, rootWindow(connection)), nullptr);
    if (reply == nullptr)
        return std::nullopt;
    const bool on = reply->state == XCB_SCREENSAVER_STATE_ON;
    std::free(reply);
    return on;
}

QString ScreenSaverTest::saverStaysOff(int milliseconds) {
    QElapsedTimer watch;
    watch.start();
    while (watch.elapsed() < milliseconds) {
        const auto on = saverOn();
        if (!on)
            return QStringLiteral("the X server did not answer");
        if (*on)
            return QStringLiteral("the screen saver came on %1 ms into the game")
                .arg(watch.elapsed());
        QTest::qWait(lookIntervalMs);
    }
    return {};
}

bool ScreenSaverTest::waitForSaver() {
    return QTest::qWaitFor([&] { return saverOn().value_or(false); }, saverComesOnMs);
}

bool ScreenSaverTest::chooseTwoComputerPlayers() {
    if (!focusWindow(gameWindow()) || !desktop().pressLikeAPerson({QStringLiteral("ctrl+i")}))
        return false;
    const auto dialog = waitForOtherGameWindow();
    // The paddle speed has the focus; past the colour button and the ball speed group stand the
    // two computer players.
    if (!dialog || !focusWindow(*dialog) ||
        !desktop().pressLikeAPerson({QStringLiteral("Tab"), QStringLiteral("Tab"),
                                     QStringLiteral("Tab"), QStringLiteral("space"),
                                     QStringLiteral("Tab"), QStringLiteral("space")}) ||
        !x().requestClose(*dialog) || !waitForWindowToGo(*dialog))
        return false;
    const auto settings = game().settings();
    return settings && settings->AI1Enabled && settings->AI2Enabled;
}

QTEST_GUILESS_MAIN(ScreenSaverTest)
#include "test_e2e_screen_saver.moc"
