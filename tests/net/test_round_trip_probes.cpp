// The round trip's probes on simulated time: two sides' probes and echoes handed over by hand, the
// figure as the shortest trip of the window, a stall forgotten at the first probe after it, and
// the messages a peer may not send.
#include "RoundTripProbes.h"

#include <QTest>

#include <vector>

namespace {

// Sends A's probe at `sentMs` to B, which echoes it; the echo reaches A at `backMs`.
void probeOnce(RoundTripProbes& a, RoundTripProbes& b, std::uint32_t sentMs, std::uint32_t backMs) {
    const auto probe = a.due(sentMs);
    QVERIFY(probe);
    const auto echo = b.take(*probe, sentMs);
    QVERIFY(echo);
    QVERIFY(!a.take(*echo, backMs));
}

} // namespace

class RoundTripProbesTest : public QObject {
    Q_OBJECT

private slots:
    void aProbeIsDueEveryPeriod() {
        RoundTripProbes probes;
        QVERIFY(probes.due(1000));
        QVERIFY(!probes.due(1000 + RoundTripProbes::probeEveryMs - 1));
        QVERIFY(probes.due(1000 + RoundTripProbes::probeEveryMs));
        QCOMPARE(probes.roundTripMs(2000), 0u);
    }

    // Each row: the trips of probes sent one period apart, and the figure after the last.
    void theFigureIsTheShortestTripOfTheWindow_data() {
        QTest::addColumn<std::vector<std::uint32_t>>("trips");
        QTest::addColumn<std::uint32_t>("figure");
        QTest::newRow("one") << std::vector<std::uint32_t>{150} << 150u;
        QTest::newRow("jitter") << std::vector<std::uint32_t>{164, 151, 170, 158} << 151u;
        // Eight periods later, the short trip has left the window.
        QTest::newRow("a link that got slower")
            << std::vector<std::uint32_t>{20, 200, 200, 200, 200, 200, 200, 200, 200, 210} << 200u;
        QTest::newRow("a window's worth of the same") << std::vector<std::uint32_t>(40, 1) << 1u;
    }
    void theFigureIsTheShortestTripOfTheWindow() {
        QFETCH(std::vector<std::uint32_t>, trips);
        QFETCH(std::uint32_t, figure);
        RoundTripProbes a;
        RoundTripProbes b;
        std::uint32_t now = 10'000;
        for (const std::uint32_t trip : trips) {
            probeOnce(a, b, now, now + trip);
            now += RoundTripProbes::probeEveryMs;
        }
        QCOMPARE(a.roundTripMs(now - RoundTripProbes::probeEveryMs + trips.back()), figure);
    }

    // The other side stops for three seconds: the echo of the probe sent before comes back three
    // seconds late and is not taken; the first probe after the stall gives the link's trip again.
    void aStallIsForgottenAtTheNextProbe() {
        RoundTripProbes a;
        RoundTripProbes b;
        probeOnce(a, b, 1000, 1001);
        const auto beforeTheStall = a.due(1250);
        QVERIFY(beforeTheStall);
        const auto lateEcho = b.take(*beforeTheStall, 4250);
        QVERIFY(lateEcho);
        QVERIFY(!a.take(*lateEcho, 4251));
        QCOMPARE(a.roundTripMs(4251), 1u);
        probeOnce(a, b, 4500, 4502);
        QCOMPARE(a.roundTripMs(4502), 2u);
    }

    // Wrong sizes and kinds change nothing and get no answer; an echo of a clock ahead of this
    // side's is no trip.
    void whatAPeerMayNotSendIsDropped_data() {
        QTest::addColumn<std::vector<std::uint8_t>>("bytes");
        QTest::newRow("empty") << std::vector<std::uint8_t>{};
        QTest::newRow("short") << std::vector<std::uint8_t>{'E', 0, 0, 0};
        // Each of these but for its fault an echo of 9 990 ms, taken at 10 000.
        QTest::newRow("long") << std::vector<std::uint8_t>{'E', 0x06, 0x27, 0, 0, 0};
        QTest::newRow("unknown kind") << std::vector<std::uint8_t>{'X', 0x06, 0x27, 0, 0};
        // 20 000 ms, while this side's clock reads 10 000.
        QTest::newRow("from the future") << std::vector<std::uint8_t>{'E', 0x20, 0x4e, 0, 0};
    }
    void whatAPeerMayNotSendIsDropped() {
        QFETCH(std::vector<std::uint8_t>, bytes);
        RoundTripProbes probes;
        QVERIFY(!probes.take(bytes, 10'000));
        QCOMPARE(probes.roundTripMs(10'000), 0u);
    }

    // A flood of probes gets one echo in half a probe period.
    void probesAreEchoedAtAnHonestPace() {
        RoundTripProbes a;
        RoundTripProbes b;
        const auto probe = a.due(0);
        QVERIFY(probe);
        int echoes = 0;
        for (std::uint32_t now = 0; now < 1000; ++now)
            echoes += b.take(*probe, now) ? 1 : 0;
        QCOMPARE(echoes, static_cast<int>(1000 / (RoundTripProbes::probeEveryMs / 2)));
    }
};

QTEST_GUILESS_MAIN(RoundTripProbesTest)
#include "test_round_trip_probes.moc"
