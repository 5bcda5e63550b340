// The settings dialog worked with the mouse: computer players ticked, levels chosen, the dialog
// closed as by a window manager; the settings then hold and the computer moves its paddles. And
// worked with the keyboard: Tab, Shift+Tab and the arrow keys through its controls.
#include "FieldLayout.h"
#include "X11GameTest.h"

#include <QTest>

namespace {

// The dialog's frame at 193,119 on the screen, its client area 172 x 224.
constexpr QRect dialogDesign(193, 119, 172, 224);
// Controls in the dialog's client area.
constexpr QRect player1Box(8, 144, 81, 17);
constexpr QRect player2Box(8, 168, 81, 17);
constexpr QRect player1Level(88, 144, 81, 21);
constexpr QRect paddleSpeedField(104, 0, 65, 22);
// Long enough for a computer player that follows the ball to have moved.
constexpr int ballTravelObserved = 20;

QString describe(const std::optional<SettingsSnapshot>& s) {
    if (!s)
        return QStringLiteral("no answer");
    return QStringLiteral("computer 1 %1 at level %2, computer 2 %3 at level %4")
        .arg(s->AI1Enabled ? QStringLiteral("on") : QStringLiteral("off"))
        .arg(s->AI1Level)
        .arg(s->AI2Enabled ? QStringLiteral("on") : QStringLiteral("off"))
        .arg(s->AI2Level);
}

} // namespace

class SettingsTest : public X11GameTest {
    Q_OBJECT

private slots:
    void computerPlayers_data();
    void computerPlayers();
    void keyboardWalk();

private:
    // Moves the pointer to the middle of a control of the dialog and presses `button` there
    // `times` times.
    bool clickControl(WindowId dialog, const QRect& control, const QString& button, int times = 1);
};

void SettingsTest::computerPlayers_data() {
    QTest::addColumn<bool>("player1");
    // Steps of the mouse wheel on the level list, from the weak level down the list.
    QTest::addColumn<int>("player1LevelSteps");
    QTest::addColumn<bool>("player2");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("leftMoves");
    QTest::addColumn<bool>("rightMoves");
    // The first game of a process serves to the right: the right paddle is the one the ball
    // comes to, and a weak computer player moves only for a ball that comes to it.
    QTest::newRow("both, player 1 medium")
        << true << 1 << true << QStringLiteral("computer 1 on at level 1, computer 2 on at level 0")
        << true << true;
    QTest::newRow("player 2 only, weak")
        << false << 0 << true
        << QStringLiteral("computer 1 off at level 0, computer 2 on at level 0") << false << true;
    QTest::newRow("player 1 only, hard")
        << true << 2 << false
        << QStringLiteral("computer 1 on at level 2, computer 2 off at level 0") << true << false;
    QTest::newRow("player 1 only, weak: the ball flies away")
        << true << 0 << false
        << QStringLiteral("computer 1 on at level 0, computer 2 off at level 0") << false << false;
}

void SettingsTest::computerPlayers() {
    QFETCH(bool, player1);
    QFETCH(int, player1LevelSteps);
    QFETCH(bool, player2);
    QFETCH(QString, settings);
    QFETCH(bool, leftMoves);
    QFETCH(bool, rightMoves);

    // A game runs, so that closing the dialog can be seen to end it.
    QVERIFY2(startNewGame(), "the game did not start");
    QVERIFY2(desktop().tapKeys({QStringLiteral("ctrl+i")}), qPrintable(desktop().error()));
    const auto dialog = waitForOtherGameWindow();
    QVERIFY2(dialog, "the settings dialog did not appear");
    QCOMPARE(placementMismatch(*dialog, dialogDesign), QString());

    const QString leftButton = QStringLiteral("1");
    if (player1)
        QVERIFY2(clickControl(*dialog, player1Box, leftButton), qPrintable(xError()));
    if (player2)
        QVERIFY2(clickControl(*dialog, player2Box, leftButton), qPrintable(xError()));
    // The wheel turned toward the user picks the next level down the list.
    if (player1LevelSteps > 0)
        QVERIFY2(clickControl(*dialog, player1Level, QStringLiteral("5"), player1LevelSteps),
                 qPrintable(xError()));
    QVERIFY2(x().requestClose(*dialog), qPrintable(xError()));
    QVERIFY2(waitForWindowToGo(*dialog), "the settings dialog stayed open");
    QCOMPARE(describe(game().settings()), settings);
    // The End that closing gives takes effect at the next control tick.
    QTRY_VERIFY2_WITH_TIMEOUT(
        game().timers() == TimerSnapshot{} && game().state().value_or(GameSnapshot{}).GameStopped,
        "the game still runs after the settings dialog closed", reactionTimeoutMs);

    QVERIFY2(startNewGame(), "the game did not start again");
    const auto moved = [](int top) { return top != paddleStartTop; };
    // No key is held: only a computer player moves a paddle.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const auto state = game().state();
            return state && (!leftMoves || moved(state->Paddle1Y)) &&
                   (!rightMoves || moved(state->Paddle2Y));
        }(),
        reactionTimeoutMs);
    QVERIFY2(waitForBallToTravel(ballTravelObserved), "the ball stopped");
    const auto state = game().state();
    QVERIFY2(state, qPrintable(game().error()));
    QVERIFY2(moved(state->Paddle1Y) == leftMoves && moved(state->Paddle2Y) == rightMoves,
             qPrintable(QStringLiteral("paddle tops: left %1, right %2")
                            .arg(state->Paddle1Y)
                            .arg(state->Paddle2Y)));
}

void SettingsTest::keyboardWalk() {
    QVERIFY2(focusWindow(gameWindow()), qPrintable(xError()));
    QVERIFY2(desktop().tapKeys({QStringLiteral("ctrl+i")}), qPrintable(desktop().error()));
    const auto dialog = waitForOtherGameWindow();
    QVERIFY2(dialog, "the settings dialog did not appear");
    QVERIFY2(focusWindow(*dialog), qPrintable(xError()));
    QVERIFY2(clickControl(*dialog, paddleSpeedField, QStringLiteral("1")), qPrintable(xError()));

    // From the paddle speed past the colour button into the ball speed group at its checked first
    // item; Down chooses the second. Tab leaves the group for the first computer player, which
    // Space ticks; Shift+Tab comes back to the second item, Down chooses the third.
    QVERIFY2(desktop().pressLikeAPerson({QStringLiteral("Tab"), QStringLiteral("Tab"),
                                         QStringLiteral("Down"), QStringLiteral("Tab"),
                                         QStringLiteral("space"), QStringLiteral("shift+Tab"),
                                         QStringLiteral("Down")}),
             qPrintable(desktop().error()));
    // Back to the colour button, into the group at the third item, and on to the second computer
    // player.
    QVERIFY2(desktop().pressLikeAPerson({QStringLiteral("shift+Tab"), QStringLiteral("Tab"),
                                         QStringLiteral("Tab"), QStringLiteral("Tab"),
                                         QStringLiteral("space")}),
             qPrintable(desktop().error()));
    QVERIFY2(x().requestClose(*dialog), qPrintable(xError()));
    QVERIFY2(waitForWindowToGo(*dialog), "the settings dialog stayed open");
    const auto settings = game().settings();
    QVERIFY2(settings, qPrintable(game().error()));
    QCOMPARE(settings->BallSpeedMode, 2);
    QCOMPARE(describe(settings),
             QStringLiteral("computer 1 on at level 0, computer 2 on at level 0"));
}

bool SettingsTest::clickControl(WindowId dialog, const QRect& control, const QString& button,
                                int times) {
    // Where the window manager put the client area, frame and all.
    const auto client = x().windowGeometry(dialog);
    if (!client)
        return false;
    const QPoint at = client->topLeft() + control.center();
    // No --sync: it waits for a motion, and there is none when the pointer is already there. The
    // server takes the move and the clicks in order anyway.
    return x().xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                        QString::number(at.y()), QStringLiteral("click"),
                        QStringLiteral("--repeat"), QString::number(times), button});
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "test_e2e_settings.moc"
