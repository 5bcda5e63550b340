// When control ticks fall due: one period after another, at the session's period, and after a
// stall a bounded catch-up whose remainder is let go.
#include "TickPacer.h"

#include <QTest>

#include <vector>

class TickPacerTest : public QObject {
    Q_OBJECT

private slots:
    // Wake-ups at the given times (µs) with a steady 10 ms period: how many ticks each runs, and
    // when the next falls due after the last.
    void ticksFallDueOnePeriodApart_data() {
        QTest::addColumn<std::vector<std::int64_t>>("wakeUps");
        QTest::addColumn<std::vector<int>>("ran");
        QTest::addColumn<std::int64_t>("nextDue");
        QTest::newRow("on time") << std::vector<std::int64_t>{0, 10'000, 20'000}
                                 << std::vector<int>{1, 1, 1} << std::int64_t{30'000};
        QTest::newRow("early: nothing is due") << std::vector<std::int64_t>{0, 9'999}
                                               << std::vector<int>{1, 0} << std::int64_t{10'000};
        // A late tick does not move the ones after it: the pace holds to the clock.
        QTest::newRow("late by 3 ms") << std::vector<std::int64_t>{0, 13'000, 20'000}
                                      << std::vector<int>{1, 1, 1} << std::int64_t{30'000};
        QTest::newRow("held up 30 ms: catches up")
            << std::vector<std::int64_t>{0, 40'000} << std::vector<int>{1, 4}
            << std::int64_t{50'000};
        // Past mostTicksAtOnce the rest are let go, and the next is due at once.
        QTest::newRow("held up 1 s: four ticks, the rest let go")
            << std::vector<std::int64_t>{0, 1'000'000, 1'000'000, 1'010'000}
            << std::vector<int>{1, TickPacer::mostTicksAtOnce, 1, 1} << std::int64_t{1'020'000};
    }
    void ticksFallDueOnePeriodApart() {
        QFETCH(std::vector<std::int64_t>, wakeUps);
        QFETCH(std::vector<int>, ran);
        QFETCH(std::int64_t, nextDue);
        TickPacer pacer;
        pacer.start(0);
        std::vector<int> seen;
        for (std::int64_t now : wakeUps)
            seen.push_back(pacer.runDue(now, [] { return std::uint32_t{10'000}; }));
        QCOMPARE(seen, ran);
        QCOMPARE(pacer.nextDueMicros(), nextDue);
    }

    // The session says each period: a side that lets the other catch up ticks a little slower.
    void thePeriodIsTheSessions() {
        TickPacer pacer;
        pacer.start(500);
        std::uint32_t period = 10'300;
        QCOMPARE(pacer.runDue(500, [&] { return period; }), 1);
        QCOMPARE(pacer.nextDueMicros(), 10'800);
        period = 10'000;
        QCOMPARE(pacer.runDue(30'000, [&] { return period; }), 2);
        QCOMPARE(pacer.nextDueMicros(), 30'800);
    }

    // Each tick's lateness is told once: how long after its due time it began.
    void latenessOfEachTick() {
        TickPacer pacer;
        std::vector<std::int64_t> late;
        pacer.setLatenessObserver([&](std::int64_t micros) { late.push_back(micros); });
        pacer.start(0);
        pacer.runDue(1'200, [] { return std::uint32_t{10'000}; });
        pacer.runDue(25'000, [] { return std::uint32_t{10'000}; });
        QCOMPARE(late, (std::vector<std::int64_t>{1'200, 15'000, 5'000}));
    }
};

QTEST_APPLESS_MAIN(TickPacerTest)
#include "test_tick_pacer.moc"
