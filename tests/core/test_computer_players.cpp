// The computer players: prediction, weak bursts and re-aiming, medium and hard following.
#include "RulesFixture.h"

#include <QTest>

class ComputerPlayersTest : public QObject {
    Q_OBJECT

    // Two samples taken by horizontal ticks of step 1 toward the side.
    static void twoSamples(RulesFixture& f, bool left, QPoint first, QPoint second) {
        f.s.BallStep = 0; // the move keeps the positions set here
        f.s.BallLeft = left;
        for (QPoint at : {first, second}) {
            f.s.BallX = at.x();
            f.s.BallY = at.y();
            f.game.T3Timer();
        }
    }

private slots:
    void predictions_data() {
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<int>("target");
        // -101 / -2 = 50.5, + 100 = 150.5: halves go to the even neighbour.
        QTest::newRow("left, half to even")
            << true << 742 << QPoint(101, 100) << QPoint(99, 101) << 150;
        QTest::newRow("left, 151.5 to 152")
            << true << 742 << QPoint(103, 100) << QPoint(101, 101) << 152;
        QTest::newRow("left, straight")
            << true << 742 << QPoint(300, 200) << QPoint(290, 200) << 200;
        // (742 - 403) * 3 / -3 + 197: above the field.
        QTest::newRow("right at W 742")
            << false << 742 << QPoint(400, 200) << QPoint(403, 197) << -142;
        QTest::newRow("right, below the field")
            << false << 742 << QPoint(400, 200) << QPoint(410, 210) << 542;
        // (900 - 403) * 3 / -3 + 197: the line is taken at the window's width of the moment.
        QTest::newRow("right at W 900")
            << false << 900 << QPoint(400, 200) << QPoint(403, 197) << -300;
    }
    void predictions() {
        QFETCH(bool, left);
        QFETCH(int, width);
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        RulesFixture f;
        f.window.resize(width, 498);
        f.s.Paddle1Y = f.s.Paddle2Y = -1000; // no return
        twoSamples(f, left, first, second);
        const SideState side = sideState(f.s, left ? Side::Left : Side::Right);
        QVERIFY(!side.AIIdle && side.AISampled);
        QCOMPARE(side.AISteps, 0);
        QTEST(side.AITargetY, "target");
    }

    // The line is computed in double, and its bits must be the same on every machine of a match.
    // In these rows the double's rounding of the quotient and the sum gives another integer than
    // exact arithmetic would: a compiler that fused, reordered or widened the operations, or a
    // library rint that rounded otherwise, would land on the exact one.
    void lineKeepsTheBitsOfDouble_data() {
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<int>("target");
        // 1444627795 / 963085162 + 800428267 is 800428268.50000005…: the sum rounds to
        // 800428268.5 in double, and that to the even 800428268 (exactly: 800428269).
        QTest::newRow("sum rounded to a half, even below")
            << QPoint(1, 800428267) << QPoint(963085163, -644199528) << 800428268;
        // 692327434 / 1384654714 + 1865463920 is 1865463920.50000006…: likewise.
        QTest::newRow("sum rounded to a half, even at the floor")
            << QPoint(1, 1865463920) << QPoint(1384654715, 1173136486) << 1865463920;
    }
    void lineKeepsTheBitsOfDouble() {
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        RulesFixture f;
        f.s.Paddle1Y = f.s.Paddle2Y = -1000; // no return
        // The second sample lies past the right goal: the point that follows forgets the samples
        // but keeps the target.
        twoSamples(f, true, first, second);
        QTEST(f.s.AI1TargetY, "target");
    }

    void equalSamplesKeepTheTarget() {
        RulesFixture f;
        f.s.AI1TargetY = 77;
        f.s.AI1Steps = 5;
        twoSamples(f, true, QPoint(300, 100), QPoint(300, 150));
        QCOMPARE(f.s.AI1TargetY, 77);
        QVERIFY(!f.s.AI1Idle);
        QCOMPARE(f.s.AI1Steps, 0);
    }

    // A weak player steers 11 control ticks per aim, only while the ball comes its way.
    void weakPlayerSteersInBursts() {
        RulesFixture f;
        f.s.AI1Enabled = true;
        f.s.AI1Level = WeakLevel;
        f.s.PaddleSpeed = 2;
        f.s.Paddle1Y = 300;
        f.s.BallLeft = true;
        f.s.AI1Idle = false;
        f.s.AI1Sampled = true;
        f.s.AI1TargetY = 100;
        f.s.AI1Steps = 0;
        for (int tick = 0; tick <= weakLastSteerStep; ++tick)
            f.game.T1Timer();
        QCOMPARE(f.s.Paddle1Y, 300 - 22);
        QVERIFY(f.s.AI1Idle);
        QCOMPARE(f.s.AI1Steps, weakLastSteerStep);
        f.game.T1Timer();
        QCOMPARE(f.s.Paddle1Y, 278);

        // Re-aim: the next horizontal tick toward it keeps the first sample.
        f.s.AI1X1 = 400;
        f.s.AI1Y1 = 100;
        f.s.BallStep = 0;
        f.s.BallX = 200;
        f.s.BallY = 150;
        f.s.Paddle1Y = 278;
        f.game.T3Timer();
        QCOMPARE(f.s.AI1X1, 400);
        QCOMPARE(f.s.AI1X2, 200);
        QCOMPARE(f.s.AI1TargetY, 200);
        QVERIFY(!f.s.AI1Idle);
        QCOMPARE(f.s.AI1Steps, 0);

        // Ball flying away: no steering, no counting.
        f.s.BallLeft = false;
        f.game.T1Timer();
        QCOMPARE(f.s.Paddle1Y, 278);
        QCOMPARE(f.s.AI1Steps, 0);
    }

    void aimStateCarriesIntoTheNextGame() {
        RulesFixture f;
        f.s.AI2Idle = false;
        f.s.AI2Sampled = true;
        f.s.AI2TargetY = 55;
        f.s.AI2Steps = 4;
        f.game.End();
        f.game.New();
        QVERIFY(!f.s.AI2Idle && f.s.AI2Sampled);
        QCOMPARE(f.s.AI2TargetY, 55);
        QCOMPARE(f.s.AI2Steps, 4);
    }

    // The medium level follows the ball's height, the weak one its aim; both settle in a band: the
    // paddle rises from V + s, sinks from V - 20, and stays between. The medium level steers
    // whichever way the ball flies; the weak one only while the ball comes its way (for the right
    // side, while the ball moves right).
    void followingBand_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("ballComing");
        QTest::addColumn<int>("paddle");
        QTest::addColumn<int>("expected");
        const int medium = MediumLevel;
        const int weak = WeakLevel;
        // With V = 105 and s = 3.
        QTest::newRow("medium, inside the band") << medium << true << 100 << 100;
        QTest::newRow("medium, band top V - 19") << medium << true << 86 << 86;
        QTest::newRow("medium, band bottom V + s - 1") << medium << true << 107 << 107;
        QTest::newRow("medium, above V + s: rises") << medium << true << 108 << 105;
        QTest::newRow("medium, below V - 20: sinks") << medium << true << 85 << 88;
        QTest::newRow("medium, ball flying away: rises") << medium << false << 108 << 105;
        QTest::newRow("medium, ball flying away: sinks") << medium << false << 85 << 88;
        QTest::newRow("weak, band top T - 19") << weak << true << 86 << 86;
        QTest::newRow("weak, band bottom T + s - 1") << weak << true << 107 << 107;
        QTest::newRow("weak, at T + s: rises") << weak << true << 108 << 105;
        QTest::newRow("weak, at T - 20: sinks") << weak << true << 85 << 88;
        QTest::newRow("weak, ball flying away: still") << weak << false << 108 << 108;
    }
    void followingBand() {
        QFETCH(int, level);
        QFETCH(bool, ballComing);
        QFETCH(int, paddle);
        const int followed = 105;
        const int elsewhere = 300;
        RulesFixture f;
        f.s.AI2Enabled = true;
        f.s.AI2Level = static_cast<std::uint8_t>(level);
        f.s.BallLeft = !ballComing;
        f.s.Paddle2Y = paddle;
        f.s.BallY = level == MediumLevel ? followed : elsewhere;
        f.s.AI2TargetY = level == MediumLevel ? elsewhere : followed;
        f.s.AI2Idle = false;
        f.s.AI2Sampled = true;
        f.s.AI2Steps = 0;
        f.game.T1Timer();
        QTEST(f.s.Paddle2Y, "expected");
    }

    void hardStandsAtTheBall_data() {
        QTest::addColumn<int>("ballY");
        QTest::addColumn<int>("expected");
        QTest::newRow("middle") << 250 << 230;
        QTest::newRow("near the top: clamped") << 10 << 0;
        QTest::newRow("near the bottom: clamped") << 440 << 403;
    }
    void hardStandsAtTheBall() {
        QFETCH(int, ballY);
        RulesFixture f;
        f.s.AI1Enabled = true;
        f.s.AI1Level = HardLevel;
        f.s.PaddleSpeed = 1;
        f.s.BallY = ballY;
        f.game.T1Timer();
        QTEST(f.s.Paddle1Y, "expected");
    }

    void levelThreeMovesNothing() {
        RulesFixture f;
        f.s.AI1Enabled = f.s.AI2Enabled = true;
        f.s.AI1Level = 3;
        f.s.AI2Level = 200;
        f.s.Paddle1Y = 50;
        f.s.Paddle2Y = 500;
        f.game.T1Timer();
        QCOMPARE(f.s.Paddle1Y, 50);
        QCOMPARE(f.s.Paddle2Y, 403);
    }
};

QTEST_APPLESS_MAIN(ComputerPlayersTest)
#include "test_computer_players.moc"
