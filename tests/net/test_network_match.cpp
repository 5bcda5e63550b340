// Two network matches in one process over ENet on 127.0.0.1: they greet, play one match to the
// same confirmed hashes, and say goodbye; a waiting host is found on the local network; a peer
// that falls silent is gone after 5 s, and the host takes its next guest.
#include "GameFinder.h"
#include "NetworkMachine.h"
#include "UdpRelay.h"

#include <QTest>

namespace {

const QString loopback = QStringLiteral("127.0.0.1");

using Machine = NetworkMachine;

} // namespace

class NetworkMatchTest : public QObject {
    Q_OBJECT

private slots:
    void twoMachinesPlayOneMatch() {
        Machine host(PeerRole::Host, "Аня");
        QVERIFY(host.match.host(0));
        QCOMPARE(host.match.state(), NetworkMatch::State::Waiting);
        Machine guest(PeerRole::Guest, "");
        guest.match.join(loopback, host.match.port());
        QTRY_COMPARE_WITH_TIMEOUT(guest.match.state(), NetworkMatch::State::Playing, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(host.match.state(), NetworkMatch::State::Playing, 3000);
        QCOMPARE(guest.match.peerName(), std::string("Аня"));
        QCOMPARE(host.match.peerName(), std::string());

        // Three seconds of play: 300 control ticks, confirmed on both.
        QTRY_VERIFY_WITH_TIMEOUT(host.hashes.size() >= 300 && guest.hashes.size() >= 300, 10000);
        QVERIFY(!host.match.session()->desync() && !guest.match.session()->desync());
        int compared = 0;
        for (const auto& [tick, hash] : host.hashes)
            if (const auto other = guest.hashes.find(tick); other != guest.hashes.end()) {
                QCOMPARE(other->second, hash);
                ++compared;
            }
        QVERIFY(compared >= 300);
        QCOMPARE(host.match.droppedMessages(), 0u);
        QCOMPARE(host.match.session()->stats().droppedMessages, 0u);

        guest.match.leave();
        QTRY_COMPARE_WITH_TIMEOUT(host.match.ended(), std::optional(NetworkMatch::State::PeerLeft),
                                  2000);
        QCOMPARE(host.match.state(), NetworkMatch::State::Waiting);

        // The host takes the next guest, for a match of its own.
        Machine next(PeerRole::Guest, "Боб");
        next.match.join(loopback, host.match.port());
        QTRY_COMPARE_WITH_TIMEOUT(host.match.state(), NetworkMatch::State::Playing, 3000);
        QCOMPARE(host.match.peerName(), std::string("Боб"));
        QTRY_VERIFY_WITH_TIMEOUT(next.hashes.size() >= 50, 5000);
    }

    // Through a relay that delays each datagram 40 to 60 ms and drops 5 % of them: ten seconds of
    // play with no desync, the same hashes on both sides, and predictions corrected.
    void aLossyLinkKeepsOneMatch() {
        Machine host(PeerRole::Host, "");
        QVERIFY(host.match.host(0));
        UdpRelay relay(host.match.port(), {.delayMs = 40, .jitterMs = 20, .lossPer10k = 500}, 7);
        Machine guest(PeerRole::Guest, "");
        guest.match.join(loopback, relay.port());
        QTRY_COMPARE_WITH_TIMEOUT(guest.match.state(), NetworkMatch::State::Playing, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(host.hashes.size() >= 1000 && guest.hashes.size() >= 1000, 20000);
        QCOMPARE(host.match.state(), NetworkMatch::State::Playing);
        QCOMPARE(guest.match.state(), NetworkMatch::State::Playing);
        for (std::uint64_t tick = 0; tick < 1000; ++tick)
            QCOMPARE(guest.hashes.at(tick), host.hashes.at(tick));
        const SessionStats& hostStats = host.match.session()->stats();
        const SessionStats& guestStats = guest.match.session()->stats();
        QVERIFY(hostStats.rollbacks > 0 && guestStats.rollbacks > 0);
        QVERIFY(hostStats.comparedTicks > 800 && guestStats.comparedTicks > 800);
        qInfo("rollbacks %llu / %llu, stalled ticks %llu / %llu, round trip %u ms",
              static_cast<unsigned long long>(hostStats.rollbacks),
              static_cast<unsigned long long>(guestStats.rollbacks),
              static_cast<unsigned long long>(hostStats.stalls),
              static_cast<unsigned long long>(guestStats.stalls), host.match.roundTripMs());
    }

    // A host waiting for its guest answers the local network's question with its name and port,
    // within two seconds; once its guest is there it no longer does.
    void aWaitingHostIsFound() {
        Machine host(PeerRole::Host, "Аня");
        QVERIFY(host.match.host(0));
        GameFinder finder({loopback}, host.match.port());
        QElapsedTimer clock;
        clock.start();
        finder.start();
        QTRY_COMPARE_WITH_TIMEOUT(finder.found().size(), 1, 2000);
        const GameFinder::Found& found = finder.found().front();
        QCOMPARE(found.address, loopback);
        QCOMPARE(found.offer.port, host.match.port());
        QCOMPARE(found.offer.name, std::string("Аня"));
        QCOMPARE(found.offer.protocol, protocolVersion);

        Machine guest(PeerRole::Guest, "");
        guest.match.join(loopback, host.match.port());
        QTRY_COMPARE_WITH_TIMEOUT(host.match.state(), NetworkMatch::State::Playing, 3000);
        GameFinder late({loopback}, host.match.port());
        late.start();
        QTest::qWait(1200);
        QVERIFY(late.found().isEmpty());
        QCOMPARE(host.match.state(), NetworkMatch::State::Playing);
    }

    // A guest whose network goes away mid-game (a relay between the two drops everything) is
    // gone for the host within the time-out, and the guest's host likewise; the host takes its
    // next guest.
    void aSilentPeerIsGone() {
        Machine host(PeerRole::Host, "");
        QVERIFY(host.match.host(0));
        UdpRelay relay(host.match.port(), {}, 1);
        Machine guest(PeerRole::Guest, "");
        guest.match.join(loopback, relay.port());
        QTRY_COMPARE_WITH_TIMEOUT(host.match.state(), NetworkMatch::State::Playing, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(guest.match.state(), NetworkMatch::State::Playing, 3000);
        relay.setSilent(true);
        QElapsedTimer silence;
        silence.start();
        const int timeout = static_cast<int>(EnetConnection::silenceTimeoutMs) + 2000;
        QTRY_COMPARE_WITH_TIMEOUT(host.match.ended(), std::optional(NetworkMatch::State::PeerLost),
                                  timeout);
        QCOMPARE(host.match.state(), NetworkMatch::State::Waiting);
        QTRY_COMPARE_WITH_TIMEOUT(guest.match.state(), NetworkMatch::State::PeerLost, timeout);
        QVERIFY2(silence.elapsed() >= 3000, qPrintable(QString::number(silence.elapsed())));

        Machine next(PeerRole::Guest, "");
        next.match.join(loopback, host.match.port());
        QTRY_VERIFY_WITH_TIMEOUT(host.playing() && next.playing(), 3000);
    }
};

QTEST_GUILESS_MAIN(NetworkMatchTest)
#include "test_network_match.moc"
