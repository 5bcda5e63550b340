// Two players without sharing a keyboard: a gamepad plugged into the running game is bound in the
// key binding window by pressing its d-pad up and down as a person does, the other player keeping
// the arrow keys, and then moves the left paddle on the screen, whatever window has the focus. The
// pad is open only while the capture waits or the game plays. A pad bound, unplugged and plugged
// in again during a game moves its paddle.
#include "ChildProcess.h"
#include "FieldLayout.h"
#include "X11GameTest.h"

#include <QScopeGuard>
#include <QTest>

namespace {

// How long a person holds a button or key, and waits before the next.
constexpr int pressMs = 250;
constexpr int betweenPressesMs = 150;
// Long enough to drive a paddle across the field on a slow machine; let go once it is there.
constexpr int holdMs = 20000;

} // namespace

class PadsTest : public X11GameTest {
    Q_OBJECT

private slots:
    void padBoundThenPlayed();
    void padPluggedInDuringAGame();

private:
    // Binds the pad's d-pad to the left paddle and the arrow keys to the right one in the key
    // binding window, as a person presses them.
    void bindPadAndArrows();
    // The four bindings as "up, down; up, down", or why there is no answer.
    QString bindings();
    // Waits until the capture has taken the fourth binding or the deadline passes.
    bool waitForBindings(const QString& expected);
    // Holds the pad's `input` until the left paddle's top reaches `leftTop` (the right one
    // standing at the start), then lets go; empty, or what went wrong.
    QString holdPadUntilLeftAt(const QByteArray& input, int leftTop);
};

void PadsTest::padBoundThenPlayed() {
    const auto plugged = game().plugPad();
    QVERIFY2(plugged, qPrintable(game().error()));
    if (!*plugged)
        QSKIP("SDL cannot make a virtual pad here");
    QCOMPARE(game().openPads(), std::optional<int>(0));

    bindPadAndArrows();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(game().openPads(), std::optional<int>(0));

    // Another program's window has the focus while the pad plays.
    QVERIFY2(startNewGame(), "the game did not start");
    QProcess otherProgram;
    const auto stopOther = qScopeGuard([&] { stopProcess(otherProgram); });
    const auto other = startOtherProgram(otherProgram);
    QVERIFY2(other && focusWindow(*other), "another program's window did not take the focus");
    QCOMPARE(holdPadUntilLeftAt("down", paddleLowestTop), QString());
    QCOMPARE(game().openPads(), std::optional<int>(1));
    // Paused, the sprites stay where the screenshot is to find them.
    QVERIFY2(focusWindow(gameWindow()), "the game's window did not take the focus");
    QVERIFY2(desktop().tapKeys({QStringLiteral("F3")}), qPrintable(desktop().error()));
    QVERIFY(waitUntilPaused());
    QCOMPARE(game().openPads(), std::optional<int>(0));
    const auto state = game().state();
    QVERIFY2(state, qPrintable(game().error()));
    QCOMPARE(waitForLayout({QPoint(state->BallX, state->BallY), QPoint(0, paddleLowestTop),
                            QPoint(rightPaddleLeft, paddleStartTop)}),
             QString());

    // Back in play, the pad's up takes the paddle to the top.
    QVERIFY2(desktop().tapKeys({QStringLiteral("F3")}), qPrintable(desktop().error()));
    QVERIFY2(focusWindow(*other), "the other program's window did not take the focus");
    QCOMPARE(holdPadUntilLeftAt("up", 0), QString());
    // Ended, the game has the pad closed again.
    QVERIFY2(focusWindow(gameWindow()), "the game's window did not take the focus");
    QVERIFY2(desktop().tapKeys({QStringLiteral("F4")}), qPrintable(desktop().error()));
    QTRY_VERIFY_WITH_TIMEOUT(game().state().value_or(GameSnapshot{}).GameStopped,
                             reactionTimeoutMs);
    QCOMPARE(game().openPads(), std::optional<int>(0));
}

void PadsTest::bindPadAndArrows() {
    QVERIFY2(focusWindow(gameWindow()), "the game's window did not take the focus");
    QVERIFY2(desktop().tapKeys({QStringLiteral("ctrl+k")}), qPrintable(desktop().error()));
    const auto window = waitForOtherGameWindow();
    QVERIFY2(window, "the key binding window did not appear");
    QTRY_VERIFY_WITH_TIMEOUT(keyCaptureRunning(), reactionTimeoutMs);

    // Player 1 takes the pad's d-pad; player 2 the arrow keys, as before.
    QVERIFY2(game().pressPad("up", pressMs), qPrintable(game().error()));
    QVERIFY2(waitForBindings(QStringLiteral("240, 44; 200, 208")), qPrintable(bindings()));
    QTest::qWait(pressMs + betweenPressesMs);
    QVERIFY2(game().pressPad("down", pressMs), qPrintable(game().error()));
    QVERIFY2(waitForBindings(QStringLiteral("240, 241; 200, 208")), qPrintable(bindings()));
    for (const QString& key : {QStringLiteral("Up"), QStringLiteral("Down")}) {
        QTest::qWait(pressMs + betweenPressesMs);
        QVERIFY2(holdKeys({key}, pressMs), qPrintable(desktop().error()));
    }
    QVERIFY2(waitForWindowToGo(*window), "the key binding window stayed open");
    QCOMPARE(bindings(), QStringLiteral("240, 241; 200, 208"));
}

void PadsTest::padPluggedInDuringAGame() {
    const auto plugged = game().plugPad();
    QVERIFY2(plugged, qPrintable(game().error()));
    if (!*plugged)
        QSKIP("SDL cannot make a virtual pad here");
    bindPadAndArrows();
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(game().unplugPad(), qPrintable(game().error()));

    QVERIFY2(startNewGame(), "the game did not start");
    QCOMPARE(game().openPads(), std::optional<int>(0));
    QCOMPARE(game().plugPad(), std::optional<bool>(true));
    QCOMPARE(holdPadUntilLeftAt("down", paddleLowestTop), QString());
    QCOMPARE(game().openPads(), std::optional<int>(1));
}

QString PadsTest::bindings() {
    const auto s = game().settings();
    if (!s)
        return game().error();
    return QStringLiteral("%1, %2; %3, %4")
        .arg(s->Key1Up)
        .arg(s->Key1Down)
        .arg(s->Key2Up)
        .arg(s->Key2Down);
}

bool PadsTest::waitForBindings(const QString& expected) {
    return QTest::qWaitFor([&] { return bindings() == expected; }, reactionTimeoutMs);
}

QString PadsTest::holdPadUntilLeftAt(const QByteArray& input, int leftTop) {
    if (!game().pressPad(input, holdMs))
        return game().error();
    const QString expected = QStringLiteral("left %1, right %2").arg(leftTop).arg(paddleStartTop);
    QString tops;
    const bool reached =
        QTest::qWaitFor([&] { return (tops = paddleTops()) == expected; }, paddleTimeoutMs);
    if (!game().releasePad(input))
        return game().error();
    return reached ? QString() : QStringLiteral("paddles at %1, not %2").arg(tops, expected);
}

QTEST_GUILESS_MAIN(PadsTest)
#include "test_e2e_pads.moc"
