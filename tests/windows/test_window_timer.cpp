// The timer service: the 10 ms floor, and which changes restart a pending tick.
#include "WindowTimer.h"

#include <QTest>

class WindowTimerTest : public QObject {
    Q_OBJECT

private slots:
    void shortIntervalsRunAtTheFloor_data() {
        QTest::addColumn<uint>("interval");
        QTest::addColumn<int>("period");
        QTest::newRow("0 never fires") << 0u << 0;
        QTest::newRow("1") << 1u << 10;
        QTest::newRow("9") << 9u << 10;
        QTest::newRow("10") << 10u << 10;
        QTest::newRow("13") << 13u << 13;
        QTest::newRow("25") << 25u << 25;
    }
    void shortIntervalsRunAtTheFloor() {
        QFETCH(uint, interval);
        WindowTimer timer(interval, true, [] {});
        QCOMPARE(timer.interval(), interval);
        QTEST(timer.periodMs(), "period");
    }

    void disabledTimerDoesNotRun() {
        int ticks = 0;
        WindowTimer timer(10, false, [&ticks] { ++ticks; });
        timer.setInterval(12);
        QCOMPARE(timer.periodMs(), 0);
        QTest::qWait(50);
        QCOMPARE(ticks, 0);
        timer.setEnabled(true);
        QTRY_VERIFY(ticks > 0);
    }

    // Restarting the period would hold a ball back forever if a tick kept setting the same speed.
    void sameIntervalOrEnablingAgainKeepsThePendingTick() {
        WindowTimer timer(1000, true, [] {});
        QTest::qWait(200);
        timer.setInterval(1000);
        QVERIFY(timer.remainingMs() < 900);
        timer.setEnabled(true);
        QVERIFY(timer.remainingMs() < 900);
        timer.setInterval(999);
        QVERIFY(timer.remainingMs() > 900);
    }
};

QTEST_MAIN(WindowTimerTest)
#include "test_window_timer.moc"
