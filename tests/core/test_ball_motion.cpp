// The ball: bounces, returns, points and serves, and the speed changes of the three modes.
#include "RulesFixture.h"

#include <QTest>

namespace {

// Puts the ball where one horizontal step of 1 brings it to (x, y), moving toward that side.
void ballArrivesAt(GameState& s, std::int32_t x, std::int32_t y, bool movingLeft) {
    s.BallStep = 1;
    s.BallLeft = movingLeft;
    s.BallX = movingLeft ? x + 1 : x - 1;
    s.BallY = y;
}

} // namespace

class BallMotionTest : public QObject {
    Q_OBJECT

private slots:
    void verticalBounce_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("newY");
        QTest::addColumn<bool>("newUp");
        QTest::newRow("inside, up") << 100 << true << 3 << 498 << 97 << true;
        QTest::newRow("reaches 0: no turn") << 5 << true << 5 << 498 << 0 << true;
        QTest::newRow("beyond the top: turn") << 0 << true << 5 << 498 << -5 << false;
        QTest::newRow("carried back from the top") << -5 << false << 5 << 498 << 0 << false;
        QTest::newRow("reaches H - 72: no turn") << 425 << false << 1 << 498 << 426 << false;
        QTest::newRow("beyond the bottom: turn") << 426 << false << 1 << 498 << 427 << true;
        QTest::newRow("bottom follows H") << 426 << false << 1 << 600 << 427 << false;
    }
    void verticalBounce() {
        QFETCH(int, y);
        QFETCH(bool, up);
        QFETCH(int, step);
        QFETCH(int, height);
        RulesFixture f;
        f.window.resize(742, height);
        f.s.BallY = y;
        f.s.BallUp = up;
        f.s.BallStep = static_cast<std::uint8_t>(step);
        f.game.T2Timer();
        QTEST(f.s.BallY, "newY");
        QTEST(f.s.BallUp, "newUp");
        QVERIFY(f.random.bounds.empty());
    }

    // A step that shrinks while the ball is beyond the top keeps it there, turning every tick.
    void shrunkStepAlternatesBeyondTheTop() {
        RulesFixture f;
        f.s.BallY = -5;
        f.s.BallUp = false;
        f.s.BallStep = 2;
        std::vector<std::pair<int, bool>> path;
        for (int tick = 0; tick < 4; ++tick) {
            f.game.T2Timer();
            path.emplace_back(f.s.BallY, f.s.BallUp);
        }
        QCOMPARE(path, (std::vector<std::pair<int, bool>>{
                           {-3, true}, {-5, false}, {-3, true}, {-5, false}}));
    }

    // Where the ball lands after a step toward a side, and whether that side's paddle returns it.
    // The side the ball flies toward holds a first sample, so the tick's move also aims it.
    void returnZonesAndWindows_data() {
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("yFromPaddle");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<bool>("returned");
        // The other paddle stands at the ball's height too, not armed, as after its own return.
        QTest::addColumn<bool>("otherThere");
        QTest::newRow("left, in zone and window")
            << true << 742 << 17 << 0 << true << true << false;
        QTest::newRow("left, zone bound 18") << true << 742 << 18 << 0 << true << false << false;
        QTest::newRow("left, at x 0") << true << 742 << 0 << 0 << true << true << false;
        QTest::newRow("left, window top - 14") << true << 742 << 10 << -14 << true << true << false;
        QTest::newRow("left, window top - 15")
            << true << 742 << 10 << -15 << true << false << false;
        QTest::newRow("left, window top + 39") << true << 742 << 10 << 39 << true << true << false;
        QTest::newRow("left, window top + 40") << true << 742 << 10 << 40 << true << false << false;
        QTest::newRow("left, not armed") << true << 742 << 10 << 0 << false << false << false;
        QTest::newRow("right, in zone 698") << false << 742 << 698 << 0 << true << true << false;
        QTest::newRow("right, zone bound 697")
            << false << 742 << 697 << 0 << true << false << false;
        QTest::newRow("right, window top - 15")
            << false << 742 << 700 << -15 << true << false << false;
        QTest::newRow("right, window top + 40")
            << false << 742 << 700 << 40 << true << false << false;
        QTest::newRow("right, window top + 39")
            << false << 742 << 700 << 39 << true << true << false;
        QTest::newRow("right, not armed") << false << 742 << 700 << 0 << false << false << false;
        // The right zone follows the window's width: W - 44 is its first column.
        QTest::newRow("right, W 600: in zone 556")
            << false << 600 << 556 << 0 << true << true << false;
        QTest::newRow("right, W 900: zone bound 855")
            << false << 900 << 855 << 0 << true << false << false;
        // Below W 62 the zones overlap. The left is tested first, before the right's return arms
        // it, so the right's return stands; tested after, the left would return the ball at once.
        QTest::newRow("right, W 60: the left there too")
            << false << 60 << 16 << 0 << true << true << true;
    }
    void returnZonesAndWindows() {
        QFETCH(bool, left);
        QFETCH(int, width);
        QFETCH(int, x);
        QFETCH(int, yFromPaddle);
        QFETCH(bool, armed);
        QFETCH(bool, returned);
        QFETCH(bool, otherThere);
        RulesFixture f;
        f.window.resize(width, 498);
        f.s.BallSpeedMode = FastIncreasingSpeed;
        f.s.Paddle1Y = 150;
        f.s.Paddle2Y = 250;
        const int paddle = left ? f.s.Paddle1Y : f.s.Paddle2Y;
        ballArrivesAt(f.s, x, paddle + yFromPaddle, left);
        (left ? f.s.LeftHitArmed : f.s.RightHitArmed) = armed;
        const SideState toward = sideState(f.s, left ? Side::Left : Side::Right);
        const SideState away = sideState(f.s, left ? Side::Right : Side::Left);
        if (otherThere) {
            away.PaddleY = paddle;
            away.HitArmed = false;
        }
        toward.AIIdle = toward.AISampled = true;
        toward.AIX1 = 300;
        toward.AIX2 = -1000;
        away.AIIdle = false;
        away.AISampled = true;
        f.game.T3Timer();
        QCOMPARE(f.s.BallX, x);
        QCOMPARE(f.s.BallLeft, left != returned);
        QCOMPARE(f.s.BallStep, returned ? 2 : 1);
        // Sampled where the move left the ball, before the return turned it.
        QCOMPARE(toward.AIX2, x);
        QCOMPARE(toward.AIY2, paddle + yFromPaddle);
        if (returned) {
            // The returning side may return again only after the other side has.
            QCOMPARE(f.s.LeftHitArmed, !left);
            QCOMPARE(f.s.RightHitArmed, left);
            // The returning side's computer player waits for a fresh aim; the other keeps its own.
            QCOMPARE(f.s.AI1Idle, left);
            QCOMPARE(f.s.AI1Sampled, !left);
            QCOMPARE(f.s.AI2Idle, !left);
            QCOMPARE(f.s.AI2Sampled, left);
        }
    }

    void edges_data() {
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("score1");
        QTest::addColumn<int>("score2");
        QTest::newRow("left edge not passed at 0") << true << 742 << 0 << 0 << 0;
        QTest::newRow("left edge passed at -1") << true << 742 << -1 << 0 << 1;
        QTest::newRow("right edge not passed at W - 25") << false << 742 << 717 << 0 << 0;
        QTest::newRow("right edge passed at W - 24") << false << 742 << 718 << 1 << 0;
        QTest::newRow("W 600: right edge passed at 576") << false << 600 << 576 << 1 << 0;
        QTest::newRow("W 900: right edge not passed at 875") << false << 900 << 875 << 0 << 0;
        // Below W 32 the serve column lies past the right goal line: the point on the left serves
        // the ball there, and the right edge, tested after the left, gives the left a point too.
        QTest::newRow("W 30: left edge passed, served past the right")
            << true << 30 << -1 << 1 << 1;
    }
    void edges() {
        QFETCH(bool, left);
        QFETCH(int, width);
        QFETCH(int, x);
        RulesFixture f;
        f.window.resize(width, 498);
        f.s.Paddle1Y = f.s.Paddle2Y = 0; // out of the ball's way
        ballArrivesAt(f.s, x, 300, left);
        f.s.Score1 = f.s.Score2 = 0;
        f.game.T3Timer();
        QTEST(static_cast<int>(f.s.Score1), "score1");
        QTEST(static_cast<int>(f.s.Score2), "score2");
    }

    // A long step carries the ball through the paddle and past the edge in one tick: the paddle
    // returns it, the point still counts, and the serve sends it toward the side that missed.
    void returnAndPointInOneTick_data() {
        QTest::addColumn<bool>("left");
        // The other side's computer player holds an aim, which the serve must drop as well.
        QTest::addColumn<bool>("otherAiming");
        QTest::newRow("left") << true << false;
        QTest::newRow("right") << false << false;
        QTest::newRow("left, the right player aiming") << true << true;
        QTest::newRow("right, the left player aiming") << false << true;
    }
    void returnAndPointInOneTick() {
        QFETCH(bool, left);
        QFETCH(bool, otherAiming);
        RulesFixture f;
        if (otherAiming) {
            const SideState other = sideState(f.s, left ? Side::Right : Side::Left);
            other.AIIdle = false;
            other.AISampled = true;
        }
        f.s.BallSpeedMode = IncreasingSpeed;
        f.s.BallStep = 22;
        f.s.BallLeft = left;
        f.s.BallX = left ? 20 : 700; // lands on -2 or 722
        f.s.BallY = 200;
        f.s.Paddle1Y = f.s.Paddle2Y = 190;
        f.s.BallUp = true;
        f.game.T3Timer();
        QCOMPARE(f.s.Score1, left ? 0 : 1);
        QCOMPARE(f.s.Score2, left ? 1 : 0);
        QCOMPARE(f.s.BallX, 362);
        QCOMPARE(f.s.BallY, 219);
        QCOMPARE(f.s.BallStep, 1);
        QCOMPARE(f.s.BallLeft, left);
        QVERIFY(f.s.BallUp);
        QVERIFY(f.s.LeftHitArmed && f.s.RightHitArmed);
        QVERIFY(f.s.AI1Idle && f.s.AI2Idle && !f.s.AI1Sampled && !f.s.AI2Sampled);
        QCOMPARE(f.interval(GameTimer::T3), 25u);
    }

    void servedTowardTheScorer() {
        RulesFixture f;
        ballArrivesAt(f.s, -1, 300, true);
        f.game.T3Timer();
        QVERIFY(!f.s.BallLeft);
        ballArrivesAt(f.s, 718, 300, false);
        f.game.T3Timer();
        QVERIFY(f.s.BallLeft);
    }

    // After a serve from the left edge the serve point lies inside the right goal line.
    void onePointPerTick() {
        for (int width : {32, 33, 60, 742, 4000}) {
            RulesFixture f;
            f.window.resize(width, 498);
            f.s.Paddle1Y = 0;
            ballArrivesAt(f.s, -1, 300, true);
            f.game.T3Timer();
            QCOMPARE(f.s.Score2 + f.s.Score1, 1);
        }
    }

    void randomModeDrawsInOrder() {
        RulesFixture f;
        f.s.BallSpeedMode = RandomSpeed;
        f.s.Paddle1Y = 100;
        ballArrivesAt(f.s, 10, 110, true);
        f.random.values = {7, 3, 19};
        f.game.T3Timer();
        QCOMPARE(f.random.bounds, (std::vector<std::uint32_t>{22, 25, 25}));
        QCOMPARE(f.s.BallStep, 7);
        QCOMPARE(f.interval(GameTimer::T2), 3u);
        QCOMPARE(f.interval(GameTimer::T3), 19u);
        QCOMPARE(f.random.reseeds, 1);
    }

    // Mode 1: the horizontal interval steps down by 4 to 1, then back to 25 with a longer step; the
    // vertical interval is drawn afresh on every return.
    void increasingModeSequence() {
        RulesFixture f;
        f.s.BallSpeedMode = IncreasingSpeed;
        f.s.Paddle1Y = 100;
        const std::vector<std::uint32_t> drawn{3, 14, 8, 20, 1, 25, 9, 12, 5, 17, 2, 24, 6, 11};
        f.random.values.assign(drawn.begin(), drawn.end());
        std::vector<std::pair<std::uint32_t, int>> seen;
        std::vector<std::uint32_t> vertical;
        for (int returns = 0; returns < 14; ++returns) {
            const std::uint8_t step = f.s.BallStep;
            f.s.BallLeft = true;
            f.s.LeftHitArmed = true;
            f.s.BallX = 10 + step;
            f.s.BallY = 110;
            f.game.T3Timer();
            QVERIFY(!f.s.BallLeft);
            seen.emplace_back(f.interval(GameTimer::T3), f.s.BallStep);
            vertical.push_back(f.interval(GameTimer::T2));
        }
        const std::vector<std::pair<std::uint32_t, int>> expected{
            {21, 1}, {17, 1}, {13, 1}, {9, 1}, {5, 1}, {1, 1}, {25, 2},
            {21, 2}, {17, 2}, {13, 2}, {9, 2}, {5, 2}, {1, 2}, {25, 3}};
        QCOMPARE(seen, expected);
        QCOMPARE(vertical, drawn);
        // Only the vertical interval is drawn, once per return.
        QCOMPARE(f.random.bounds, std::vector<std::uint32_t>(14, 25));
    }

    // Mode 2: each return draws the vertical interval, then the horizontal one, and grows the step.
    void fastIncreasingModeGrowsTheStepEachReturn() {
        RulesFixture f;
        f.s.BallSpeedMode = FastIncreasingSpeed;
        f.s.Paddle1Y = 100;
        f.s.Paddle2Y = 100;
        f.random.values = {4, 9, 13, 2, 21, 7, 1, 16, 11, 25};
        std::vector<std::pair<std::uint32_t, std::uint32_t>> intervals;
        for (int n = 1; n <= 5; ++n) {
            const bool left = n % 2 == 1;
            f.s.BallLeft = left;
            f.s.BallX = left ? 10 + f.s.BallStep : 710 - f.s.BallStep;
            f.s.BallY = 110;
            f.game.T3Timer();
            QCOMPARE(f.s.BallStep, n + 1);
            intervals.emplace_back(f.interval(GameTimer::T2), f.interval(GameTimer::T3));
        }
        QCOMPARE(intervals, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                                {4, 9}, {13, 2}, {21, 7}, {1, 16}, {11, 25}}));
        QCOMPARE(f.random.bounds, std::vector<std::uint32_t>(10, 25));
    }

    void stepStopsAt255() {
        RulesFixture f;
        f.s.BallSpeedMode = FastIncreasingSpeed;
        f.s.BallStep = largestBallStep;
        f.s.Paddle1Y = 100;
        f.s.BallLeft = true;
        f.s.BallX = 10 + largestBallStep;
        f.s.BallY = 110;
        f.game.T3Timer();
        QVERIFY(!f.s.BallLeft);
        QCOMPARE(f.s.BallStep, largestBallStep);
    }

    void serveIntervalsByMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<uint>("t2");
        QTest::addColumn<uint>("t3");
        QTest::addColumn<int>("draws");
        QTest::newRow("random") << int(RandomSpeed) << 4u << 9u << 2;
        QTest::newRow("increasing") << int(IncreasingSpeed) << 4u << 25u << 1;
        QTest::newRow("fast increasing") << int(FastIncreasingSpeed) << 4u << 9u << 2;
    }
    void serveIntervalsByMode() {
        QFETCH(int, mode);
        RulesFixture f;
        f.s.BallSpeedMode = static_cast<std::uint8_t>(mode);
        f.window.setTimerInterval(GameTimer::T3, 13);
        f.s.Paddle2Y = 0;
        f.s.BallStep = 9;
        ballArrivesAt(f.s, 718, 300, false);
        f.random.values = {4, 9};
        f.game.T3Timer();
        QCOMPARE(f.s.BallStep, 1);
        QTEST(f.interval(GameTimer::T2), "t2");
        QTEST(f.interval(GameTimer::T3), "t3");
        QTEST(static_cast<int>(f.random.bounds.size()), "draws");
    }

    // The side the ball now flies toward samples it, and only while that side waits for an aim.
    void samplingFollowsTheBallsDirection() {
        RulesFixture f;
        f.s.BallLeft = true;
        f.s.BallX = 300;
        f.s.BallY = 200;
        f.game.T3Timer();
        QVERIFY(f.s.AI1Sampled);
        QCOMPARE(f.s.AI1X1, 299);
        QVERIFY(!f.s.AI2Sampled);
        f.s.BallLeft = false;
        f.s.AI2Idle = false;
        f.game.T3Timer();
        QVERIFY(!f.s.AI2Sampled);
    }
};

QTEST_APPLESS_MAIN(BallMotionTest)
#include "test_ball_motion.moc"
