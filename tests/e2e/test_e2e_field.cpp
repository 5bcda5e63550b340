// The sprites on the screen, found by their colours: before the first game and after New.
#include "FieldLayout.h"
#include "X11GameTest.h"

#include <QTest>

class FieldTest : public X11GameTest {
    Q_OBJECT

private slots:
    void spritesBeforeFirstGame();
    void spritesAfterNewGame();
};

// Until New everything in the state is 0, and the presentation tick puts the sprites there: both
// paddles at the top, the ball in the top-left corner under the left paddle.
void FieldTest::spritesBeforeFirstGame() {
    const auto state = game().state();
    QVERIFY2(state, qPrintable(game().error()));
    QCOMPARE(state->field.size(), QSize(734, 444));
    QCOMPARE(QSize(state->W, state->H), QSize(742, 498));
    QVERIFY(state->GameStopped);
    QCOMPARE(QPoint(state->BallX, state->BallY), QPoint(0, 0));
    QCOMPARE(state->Paddle1Y, 0);
    QCOMPARE(state->Paddle2Y, 0);
    QCOMPARE(waitForLayout({QPoint(0, 0), QPoint(0, 0), QPoint(rightPaddleLeft, 0)}), QString());
}

void FieldTest::spritesAfterNewGame() {
    QVERIFY2(startPausedGame(),
             qPrintable("New then Pause did not leave a paused game " + xError()));

    const auto state = game().state();
    QVERIFY2(state, qPrintable(game().error()));
    QVERIFY(!state->GameStopped);
    QCOMPARE(QSize(state->W, state->H), QSize(742, 498));
    const QPoint serve = servePoint(state->W, state->H);
    QCOMPARE(QPoint(state->BallX, state->BallY), serve);
    QCOMPARE(state->Paddle1Y, paddleStartTop);
    QCOMPARE(state->Paddle2Y, paddleStartTop);
    QCOMPARE(
        waitForLayout({serve, QPoint(0, paddleStartTop), QPoint(rightPaddleLeft, paddleStartTop)}),
        QString());
}

QTEST_GUILESS_MAIN(FieldTest)
#include "test_e2e_field.moc"
