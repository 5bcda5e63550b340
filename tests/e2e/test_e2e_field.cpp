// The sprites on the screen, found by their colours: before the first game and after New.
#include "GameTestBase.h"

#include <QTest>

class FieldTest : public GameTestBase {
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
    QCOMPARE(waitForLayout({QPoint(0, 0), QPoint(0, 0), QPoint(716, 0)}), QString());
}

void FieldTest::spritesAfterNewGame() {
    QVERIFY2(focusWindow(gameWindow()), "the game's window did not take the focus");
    // Pause in the same key sequence, before a motion tick can move the ball off its serve.
    QVERIFY2(x().xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0"),
                          QStringLiteral("F2"), QStringLiteral("F3")}),
             qPrintable(xError()));
    QTRY_VERIFY_WITH_TIMEOUT(game().timers().value_or(TimerSnapshot{}).pauseChecked,
                             reactionTimeoutMs);

    const auto state = game().state();
    QVERIFY2(state, qPrintable(game().error()));
    QVERIFY(!state->GameStopped);
    QCOMPARE(QSize(state->W, state->H), QSize(742, 498));
    QCOMPARE(QPoint(state->BallX, state->BallY), QPoint(362, 219));
    QCOMPARE(state->Paddle1Y, 201);
    QCOMPARE(state->Paddle2Y, 201);
    QCOMPARE(waitForLayout({QPoint(362, 219), QPoint(0, 201), QPoint(716, 201)}), QString());
}

QTEST_GUILESS_MAIN(FieldTest)
#include "test_e2e_field.moc"
