// The time sync's period: the side that runs ahead lengthens its ticks a little until the other
// catches up, whatever a datagram says: never by more than 3 %, never shorter than 10 ms, and an
// older datagram than the newest heard says nothing.
#include "TimeSync.h"

#include <QTest>

#include <cstdlib>

class TimeSyncTest : public QObject {
    Q_OBJECT

private slots:
    void thePeriodLetsTheOtherSideCatchUp_data() {
        QTest::addColumn<int>("lead");
        QTest::addColumn<int>("peerSays");
        QTest::addColumn<bool>("staleCopies");
        QTest::addColumn<int>("period");
        // `lead`: how far this side's tick runs ahead of the newest tick it hears of the other;
        // `peerSays`: the advantage each of the other side's datagrams carries.
        QTest::newRow("level") << 0 << 0 << false << 10'000;
        QTest::newRow("the link's delay in both readings") << 3 << 3 << false << 10'000;
        QTest::newRow("2 ticks ahead") << 2 << -2 << false << 10'200;
        QTest::newRow("5 ticks ahead: 3 % at most") << 5 << -5 << false << 10'300;
        QTest::newRow("behind: never faster") << -5 << 5 << false << 10'000;
        QTest::newRow("told it runs far ahead: 3 % at most") << 0 << -128 << false << 10'300;
        QTest::newRow("told the other runs far ahead: never faster") << 0 << 127 << false << 10'000;
        // Each datagram heard again long after, reordered behind the newer ones.
        QTest::newRow("old datagrams come again") << 0 << 0 << true << 10'000;
    }
    void thePeriodLetsTheOtherSideCatchUp() {
        QFETCH(int, lead);
        QFETCH(int, peerSays);
        QFETCH(bool, staleCopies);
        QFETCH(int, period);
        TimeSync sync;
        for (std::uint32_t tick = 1000; tick < 2000; ++tick) {
            sync.heard(static_cast<std::uint32_t>(static_cast<int>(tick) - lead),
                       static_cast<std::int8_t>(peerSays));
            if (staleCopies)
                sync.heard(tick - 900, static_cast<std::int8_t>(peerSays));
            sync.advantageAt(tick);
        }
        // The readings are running averages: within a microsecond of where they settle.
        const int got = static_cast<int>(sync.tickPeriodMicros());
        QVERIFY2(std::abs(got - period) <= 1, qPrintable(QString::number(got)));
    }
};

QTEST_APPLESS_MAIN(TimeSyncTest)
#include "test_time_sync.moc"
