// A game under way: the ball leaves the serve point, the paddle keys move the paddles as far as the
// field's edges, and the scores stand in the menu bar.
#include "ChildProcess.h"
#include "FieldLayout.h"
#include "HeldKeys.h"
#include "X11GameTest.h"

#include <QScopeGuard>
#include <QTest>

namespace {

// Enough motion ticks for the control timer to have run a dozen times.
constexpr int ballTravelWhileHeld = 10;

} // namespace

class PlayTest : public X11GameTest {
    Q_OBJECT

private slots:
    void ballLeavesServePoint();
    void scoreCaptions();
    void paddleKeys_data();
    void paddleKeys();

private:
    // The two score items as "first | second", or why there is no answer.
    QString captions();
};

void PlayTest::ballLeavesServePoint() {
    QVERIFY2(startNewGame(), "the game did not start");
    QTRY_VERIFY_WITH_TIMEOUT(game().state().value_or(GameSnapshot{}).BallX >=
                                 designServePoint.x() + 8,
                             reactionTimeoutMs);
    // Paused, the ball stays where the screenshot is to find it.
    QVERIFY2(desktop().tapKeys({QStringLiteral("F3")}), qPrintable(desktop().error()));
    QVERIFY(waitUntilPaused());

    const auto state = game().state();
    QVERIFY2(state, qPrintable(game().error()));
    const QPoint moved = QPoint(state->BallX, state->BallY) - designServePoint;
    // The first game of a process serves to the right and down, one pixel a tick on each axis;
    // the two axes have timers of their own, so one may be a tick ahead.
    QVERIFY2(moved.x() > 0 && moved.y() > 0 && std::abs(moved.x() - moved.y()) <= 1,
             qPrintable(QStringLiteral("the ball moved by (%1,%2)").arg(moved.x()).arg(moved.y())));
    QCOMPARE(paddleTops(), QStringLiteral("left %1, right %1").arg(paddleStartTop));
    QCOMPARE(waitForLayout({QPoint(state->BallX, state->BallY), QPoint(0, paddleStartTop),
                            QPoint(rightPaddleLeft, paddleStartTop)}),
             QString());
}

void PlayTest::scoreCaptions() {
    QCOMPARE(captions(), QStringLiteral("1 игрок | 2 игрок"));
    QVERIFY2(startNewGame(), "the game did not start");
    QTRY_COMPARE_WITH_TIMEOUT(captions(), QStringLiteral("1 игрок:0 | 2 игрок:0"),
                              reactionTimeoutMs);
}

void PlayTest::paddleKeys_data() {
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<QString>("tops");
    const QString top = QString::number(0);
    const QString start = QString::number(paddleStartTop);
    // From 201, 3 px a tick reaches 0 exactly; the bottom, 403, only by the clamp at 402 + 3.
    const QString bottom = QString::number(paddleLowestTop);
    const auto tops = [](const QString& left, const QString& right) {
        return QStringLiteral("left %1, right %2").arg(left, right);
    };
    QTest::newRow("A: left paddle up") << QStringLiteral("a") << tops(top, start);
    QTest::newRow("Z: left paddle down") << QStringLiteral("z") << tops(bottom, start);
    QTest::newRow("Up: right paddle up") << QStringLiteral("Up") << tops(start, top);
    QTest::newRow("Down: right paddle down") << QStringLiteral("Down") << tops(start, bottom);
}

// The key is held while another program has the focus, as when two players share a keyboard.
void PlayTest::paddleKeys() {
    QFETCH(QString, keyName);
    QFETCH(QString, tops);
    QProcess otherProgram;
    const auto stopOther = qScopeGuard([&] { stopProcess(otherProgram); });
    const auto other = startOtherProgram(otherProgram);
    QVERIFY2(other, "the other program's window did not appear");
    QVERIFY2(startNewGame(), "the game did not start");
    QVERIFY2(focusWindow(*other), "the other program's window did not take the focus");

    const HeldKeys held(x(), {keyName});
    QVERIFY2(held.ok(), qPrintable(xError()));
    QTRY_COMPARE_WITH_TIMEOUT(paddleTops(), tops, paddleTimeoutMs);
    // Still held, the key pushes the paddle past the edge every tick; the clamp keeps it there.
    QVERIFY2(waitForBallToTravel(ballTravelWhileHeld), "the ball stopped");
    QCOMPARE(paddleTops(), tops);
}

QString PlayTest::captions() {
    const auto texts = game().captions();
    if (!texts)
        return game().error();
    return texts->join(QStringLiteral(" | "));
}

QTEST_GUILESS_MAIN(PlayTest)
#include "test_e2e_play.moc"
