// The control tick and the mouse rule: keys, computer control, clamping, captions.
#include "RulesFixture.h"

#include <QTest>

// Runs the control tick, T1Timer, and the mouse handler, FormMouseMove, and checks the paddle rows
// and score captions they leave. Both work on the same state, f.s: the mouse handler sets a
// paddle's row, and the next tick reads the keys, moves the paddle from that row and clamps it.
// Tests therefore set up state and scripted input first, then call the handlers in the order a
// game would. The metatype lets data rows carry lists of scan codes.
Q_DECLARE_METATYPE(std::vector<int>)

class PaddleControlTest : public QObject {
    Q_OBJECT

private slots:
    // Keys held (scan codes), and how far each paddle moves with speed 3 from row 200.
    void keys_data() {
        QTest::addColumn<std::vector<int>>("held");
        QTest::addColumn<int>("key1Up");
        QTest::addColumn<int>("key2Down");
        QTest::addColumn<int>("move1");
        QTest::addColumn<int>("move2");
        QTest::newRow("nothing") << std::vector<int>{} << 30 << 208 << 0 << 0;
        QTest::newRow("A: left up") << std::vector<int>{30} << 30 << 208 << -3 << 0;
        QTest::newRow("Z: left down") << std::vector<int>{44} << 30 << 208 << 3 << 0;
        QTest::newRow("both left keys") << std::vector<int>{30, 44} << 30 << 208 << 0 << 0;
        QTest::newRow("Up: right up") << std::vector<int>{200} << 30 << 208 << 0 << -3;
        QTest::newRow("Down: right down") << std::vector<int>{208} << 30 << 208 << 0 << 3;
        // Both directions apply in the same tick, -3 + 3 = 0, so neither has priority.
        QTest::newRow("one key for up and down") << std::vector<int>{44} << 44 << 208 << 0 << 0;
        QTest::newRow("one key for both players") << std::vector<int>{30} << 30 << 30 << -3 << 3;
        QTest::newRow("every key held")
            << std::vector<int>{30, 44, 200, 208} << 30 << 208 << 0 << 0;
    }
    void keys() {
        QFETCH(std::vector<int>, held);
        QFETCH(int, key1Up);
        QFETCH(int, key2Down);
        RulesFixture f;
        // Only two of the four bindings vary; 44 (left down) and 200 (right up) stay as the
        // fixture sets them.
        f.s.Key1Up = static_cast<std::uint8_t>(key1Up);
        f.s.Key2Down = static_cast<std::uint8_t>(key2Down);
        for (int code : held)
            f.input.hold(static_cast<std::uint8_t>(code));
        f.s.Paddle1Y = f.s.Paddle2Y = 200;
        f.game.T1Timer();
        QTEST(f.s.Paddle1Y - 200, "move1");
        QTEST(f.s.Paddle2Y - 200, "move2");
    }

    void keysAreReadAfreshEachTick() {
        RulesFixture f;
        f.s.Paddle1Y = 200;
        f.input.hold(30);
        f.game.T1Timer();
        // Key 30 is still held, but the failed read shows it released for this tick. The paddle
        // stays at 200 - 3 = 197; had the previous tick's keys been kept, it would reach 194.
        f.input.stateReadResults = {DIERR_INPUTLOST};
        f.game.T1Timer();
        QCOMPARE(f.s.Paddle1Y, 197);
        f.input.release(30);
        f.game.T1Timer();
        QCOMPARE(f.s.Paddle1Y, 197);
    }

    void computerSideIgnoresKeysAndMouse() {
        RulesFixture f;
        f.s.AI1Enabled = true;
        f.s.AI1Level = 3; // steers nothing
        f.s.Mouse1 = true;
        f.s.Paddle1Y = 200;
        f.input.hold(30);
        f.game.T1Timer();
        // Either input would show: the key would give 197 and the mouse 50 - 20 = 30.
        f.game.FormMouseMove(50);
        QCOMPARE(f.s.Paddle1Y, 200);
    }

    void clamping_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        // 10 - 255 = -245, raised to 0; the row has to be signed for this.
        QTest::newRow("255 up near the top") << 498 << 255 << 10 << 30 << 0;
        // The lowest row is the window height less 95: 498 - 95 = 403, so 410 is pulled back.
        QTest::newRow("down past the bottom") << 498 << 10 << 400 << 44 << 403;
        QTest::newRow("exactly at the bottom") << 498 << 3 << 400 << 44 << 403;
        // The bottom limit is 90 - 95 = -5 and wins over the top limit of 0, so the order of the
        // two clamps matters.
        QTest::newRow("window lower than 95") << 90 << 3 << 0 << 0 << -5;
        QTest::newRow("taller window") << 700 << 3 << 600 << 0 << 600;
        // The clamp works without any key held: 400 is brought to 300 - 95 = 205 on the next tick.
        QTest::newRow("shrunk window") << 300 << 3 << 400 << 0 << 205;
    }
    void clamping() {
        QFETCH(int, height);
        QFETCH(int, speed);
        QFETCH(int, start);
        QFETCH(int, key);
        RulesFixture f;
        f.window.resize(742, height);
        f.s.PaddleSpeed = static_cast<std::uint8_t>(speed);
        f.s.Paddle1Y = start;
        f.s.Paddle2Y = start;
        // 0 in the key column stands for no key held.
        if (key != 0)
            f.input.hold(static_cast<std::uint8_t>(key));
        f.game.T1Timer();
        QTEST(f.s.Paddle1Y, "expected");
        // The keys in these rows move only the left paddle, so the right one shares the expected
        // row only when no key is held.
        if (key == 0)
            QTEST(f.s.Paddle2Y, "expected");
    }

    void mouse() {
        RulesFixture f;
        f.s.Mouse1 = true;
        f.game.FormMouseMove(5);
        // The handler puts the paddle 20 above the pointer, 5 - 20 = -15, and does not clamp; the
        // tick below brings it to 0.
        QCOMPARE(f.s.Paddle1Y, -15);
        // The right paddle keeps its starting row because its mouse box is off.
        QCOMPARE(f.s.Paddle2Y, 201);
        f.game.T1Timer();
        QCOMPARE(f.s.Paddle1Y, 0);

        f.s.Mouse2 = true;
        f.game.FormMouseMove(300);
        QCOMPARE(f.s.Paddle1Y, 280);
        QCOMPARE(f.s.Paddle2Y, 280);

        // Paused or stopped: the mouse is ignored.
        f.game.Pause();
        // Would give 80 if it counted; after the second Pause() resumes the game, the same move
        // does.
        f.game.FormMouseMove(100);
        QCOMPARE(f.s.Paddle1Y, 280);
        f.game.Pause();
        f.game.FormMouseMove(100);
        QCOMPARE(f.s.Paddle1Y, 80);
        f.game.End();
        f.game.FormMouseMove(10);
        QCOMPARE(f.s.Paddle1Y, 80);
    }

    // The mouse box does not take the keys away: the paddle moves by its keys from wherever the
    // pointer put it, until the pointer moves again.
    void keysStillMoveAPaddleSetToTheMouse() {
        RulesFixture f;
        f.s.Mouse1 = true;
        f.game.FormMouseMove(120);
        QCOMPARE(f.s.Paddle1Y, 100);
        f.input.hold(44);
        f.game.T1Timer();
        f.game.T1Timer();
        // 120 - 20 = 100 from the mouse, then two ticks of 3 give 106.
        QCOMPARE(f.s.Paddle1Y, 106);
        f.game.FormMouseMove(50);
        QCOMPARE(f.s.Paddle1Y, 30);
    }

    void mouseAtAnyHeightDoesNotOverflow() {
        RulesFixture f;
        f.s.Mouse1 = true;
        f.game.FormMouseMove(std::numeric_limits<std::int32_t>::min());
        f.game.T1Timer();
        // The lowest 32-bit value less 20 wraps round to 2147483628, a row far below the window,
        // so the tick clamps to the bottom, 403, and not to 0.
        QCOMPARE(f.s.Paddle1Y, 403);
    }

    void captions() {
        RulesFixture f;
        // The score is added to the caption by the first tick, not when the game is set up.
        QCOMPARE(f.window.scoreCaption(ScoreItem::N13), std::string("1 игрок"));
        f.game.T1Timer();
        QCOMPARE(f.window.scoreCaption(ScoreItem::N13), std::string("1 игрок:0"));
        QCOMPARE(f.window.scoreCaption(ScoreItem::N14), std::string("2 игрок:0"));
        const int writes = f.window.captionWrites();
        f.game.T1Timer();
        // A tick with unchanged scores writes no caption, so the window is not updated needlessly.
        QCOMPARE(f.window.captionWrites(), writes);
        // The largest 64-bit score must come out with all 19 digits and no narrowing on the way to
        // text.
        f.s.Score1 = std::numeric_limits<std::int64_t>::max();
        f.s.Score2 = 12;
        f.game.T1Timer();
        QCOMPARE(f.window.scoreCaption(ScoreItem::N13), std::string("1 игрок:9223372036854775807"));
        QCOMPARE(f.window.scoreCaption(ScoreItem::N14), std::string("2 игрок:12"));
        // One write for each of the two captions that changed.
        QCOMPARE(f.window.captionWrites(), writes + 2);
    }
};

// No application object is created: the tests call the tick and the mouse handler directly,
// without waiting for timers or window events.
QTEST_APPLESS_MAIN(PaddleControlTest)
#include "test_paddle_control.moc"
