// Play on simulated time: the timer service's rules, and whole matches of computer players with
// the rules' invariants checked after every tick.
#include "PlayToPoints.h"
#include "RulesChecker.h"
#include "SimulatedGame.h"

#include <QTest>

namespace {

// Counts each timer's ticks over a stretch of simulated time.
struct TickCounter {
    // Indexed by the timer's enum value: T1 is 0, T2 is 1 and T3 is 2.
    std::array<int, 3> ticks{};
    void attach(VirtualClockWindow& window) {
        // The handler keeps a pointer to this counter, so the counter must stay alive and in place
        // while the window's clock is advanced.
        window.setTickHandler(
            [this](GameTimer timer) { ++ticks[static_cast<std::size_t>(timer)]; });
    }
};

} // namespace

class SimulatedPlayTest : public QObject {
    Q_OBJECT

private slots:
    void timersFireAtTheirPeriods() {
        VirtualClockWindow window;
        TickCounter counter;
        counter.attach(window);
        for (GameTimer timer : {GameTimer::T1, GameTimer::T2, GameTimer::T3})
            window.setTimerEnabled(timer, true);
        window.setTimerInterval(GameTimer::T3, 13);
        // In 2000 ms, T1 at 10 ms ticks 200 times, T2 at its initial 25 ms 80 times, and T3 at 13
        // ms 153 times, as 2000 / 13 is 153.8.
        window.advance(2000);
        // T1 asks for 1 ms and gets the 10 ms floor.
        QCOMPARE(counter.ticks, (std::array<int, 3>{200, 80, 153}));
        // The floor applies to firing only; the interval read back is still the 1 ms asked for.
        QCOMPARE(window.timerInterval(GameTimer::T1), 1u);
    }

    void unchangedIntervalOrRepeatedEnableKeepsThePendingTick() {
        VirtualClockWindow window;
        TickCounter counter;
        counter.attach(window);
        window.setTimerEnabled(GameTimer::T2, true);
        window.advance(20);
        window.setTimerInterval(GameTimer::T2, 25);
        window.setTimerEnabled(GameTimer::T2, true);
        // The clock reaches 25, when the first tick is due. Had either repeated call restarted the
        // period at 20, it would come only at 45.
        window.advance(5);
        QCOMPARE(counter.ticks[1], 1);
        // A new interval restarts the period from now.
        window.advance(20);
        // The clock is at 45, so the next tick moves from 50 to 45 + 24 = 69. Nothing may fire by
        // 68, and one more millisecond brings the second tick.
        window.setTimerInterval(GameTimer::T2, 24);
        window.advance(23);
        QCOMPARE(counter.ticks[1], 1);
        window.advance(1);
        QCOMPARE(counter.ticks[1], 2);
        window.setTimerEnabled(GameTimer::T2, false);
        window.advance(1000);
        QCOMPARE(counter.ticks[1], 2);
    }

    void pausedGameStandsStill() {
        SimulatedGame sim;
        sim.game.New();
        sim.window.advance(500);
        sim.game.Pause();
        const GameState before = sim.state;
        sim.window.advance(5000);
        QCOMPARE(sim.state.BallX, before.BallX);
        QCOMPARE(sim.state.BallY, before.BallY);
        // Pause is a toggle: this second call lets the game run on.
        sim.game.Pause();
        sim.window.advance(100);
        QVERIFY(sim.state.BallX != before.BallX);
    }

    void firstGameLeavesTheCentreRightAndDown() {
        SimulatedGame sim;
        sim.game.New();
        sim.window.advance(100);
        QCOMPARE(sim.state.BallX, 362 + 4);
        QCOMPARE(sim.state.BallY, 219 + 4);
    }

    // Two computer players, every pairing of levels and every speed mode, for 100 serves each.
    void wholeMatchKeepsTheRules_data() {
        QTest::addColumn<int>("level1");
        QTest::addColumn<int>("level2");
        QTest::addColumn<int>("mode");
        for (int mode = 0; mode < int(speedModeNames.size()); ++mode)
            for (int level1 = 0; level1 < int(levelNames.size()); ++level1)
                for (int level2 = 0; level2 < int(levelNames.size()); ++level2)
                    QTest::addRow("levels %d-%d, mode %d", level1, level2, mode)
                        << level1 << level2 << mode;
    }
    void wholeMatchKeepsTheRules() {
        QFETCH(int, level1);
        QFETCH(int, level2);
        QFETCH(int, mode);
        // The last argument differs between rows while level2 and mode stay below 3, and is the
        // same on every run, so a failing match can be repeated.
        SimulatedGame sim(nullptr, nullptr,
                          static_cast<std::uint64_t>(level1 * 9 + level2 * 3 + mode));
        GameState& s = sim.state;
        s.AI1Enabled = s.AI2Enabled = true;
        s.AI1Level = static_cast<std::uint8_t>(level1);
        s.AI2Level = static_cast<std::uint8_t>(level2);
        s.BallSpeedMode = static_cast<std::uint8_t>(mode);
        sim.game.New();

        RulesChecker checker(sim);
        // Checks the freshly started game before the first tick; from then on the hook below
        // checks after each one.
        checker.afterEvent(true);
        sim.window.setAfterTick([&checker](GameTimer timer) { checker.afterTick(timer); });
        const std::uint64_t tenHours = 36'000'000;
        // The match is cut short at the first broken rule or after ten simulated hours, so a rally
        // that never ends cannot hang the test.
        const MatchEnd end = playToPoints(sim, 100, tenHours, [&] {
            return checker.broken().empty() && sim.window.now() < tenHours;
        });
        // Checked first, so that a broken rule is shown by its own text and not as an unexpected
        // match end.
        QVERIFY2(checker.broken().empty(), checker.broken().c_str());
        QCOMPARE(end, MatchEnd::Played);
        QCOMPARE(s.Score1 + s.Score2, 100);
    }
};

QTEST_APPLESS_MAIN(SimulatedPlayTest)
#include "test_simulated_play.moc"
