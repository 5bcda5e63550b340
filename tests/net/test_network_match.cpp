// Two network matches in one process over ENet on 127.0.0.1: they greet, play one match to the
// same confirmed hashes, and say goodbye; a waiting host is found on the local network; a peer
// that falls silent is gone after 5 s, and the host takes its next guest; one whose datagrams come
// through a very lossy link is not gone.
#include "GameFinder.h"
#include "NetworkMachine.h"
#include "UdpRelay.h"

#include <QTest>

namespace {

const QString loopback = QStringLiteral("127.0.0.1");

using Machine = NetworkMachine;

// A host, and a guest joined to it through a relay of the given conditions.
struct RelayedMatch {
    RelayedMatch(UdpRelay::Conditions conditions, std::uint64_t seed)
        : relay(hostPort(host), conditions, seed) {
        guest.match.join(loopback, relay.port());
    }
    static std::uint16_t hostPort(Machine& host) {
        return host.match.host(0) ? host.match.port() : 0;
    }
    bool playing() const {
        return host.match.state() == NetworkMatch::State::Playing &&
               guest.match.state() == NetworkMatch::State::Playing;
    }
    Machine host{PeerRole::Host, ""};
    UdpRelay relay;
    Machine guest{PeerRole::Guest, ""};
};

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
        RelayedMatch pair({.delayMs = 40, .jitterMs = 20, .lossPer10k = 500}, 7);
        auto& [host, relay, guest] = pair;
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

    // The link goes silent both ways (the relay drops everything) for a while and comes back: a
    // silence shorter than the time-out leaves the match playing on; a longer one ends it on both
    // sides at the time-out, within a tick or two of the event loop, not at ENet's resends.
    void silenceEndsAMatchAtTheTimeOut_data() {
        QTest::addColumn<int>("silenceMs");
        QTest::addColumn<bool>("gone");
        const int timeout = static_cast<int>(EnetConnection::silenceTimeoutMs);
        QTest::newRow("a second short of the time-out") << timeout - 1000 << false;
        QTest::newRow("past the time-out") << timeout + 3000 << true;
    }
    void silenceEndsAMatchAtTheTimeOut() {
        QFETCH(int, silenceMs);
        QFETCH(bool, gone);
        RelayedMatch pair({.delayMs = 5}, 1);
        auto& [host, relay, guest] = pair;
        QTRY_VERIFY_WITH_TIMEOUT(pair.playing(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(host.hashes.size() >= 100 && guest.hashes.size() >= 100, 5000);

        QElapsedTimer silence;
        qint64 ended[2] = {-1, -1};
        for (Machine* machine : {&host, &guest})
            connect(&machine->match, &NetworkMatch::stateChanged, this, [&, machine] {
                if (machine->match.state() != NetworkMatch::State::Playing)
                    ended[machine == &guest] = silence.elapsed();
            });
        relay.setSilent(true);
        silence.start();
        QTest::qWait(silenceMs);
        relay.setSilent(false);
        if (!gone) {
            const std::size_t before = host.hashes.size();
            QTRY_VERIFY_WITH_TIMEOUT(host.hashes.size() >= before + 100, 3000);
            QCOMPARE(host.match.state(), NetworkMatch::State::Playing);
            QCOMPARE(guest.match.state(), NetworkMatch::State::Playing);
            return;
        }
        qInfo("gone after %lld ms (host) and %lld ms (guest) of silence", ended[0], ended[1]);
        const qint64 timeout = EnetConnection::silenceTimeoutMs;
        for (const qint64 at : ended) {
            // The last datagram came at most a few milliseconds before the relay fell silent.
            QVERIFY2(at >= timeout - 100 && at <= timeout + 500, qPrintable(QString::number(at)));
        }
        QCOMPARE(host.match.state(), NetworkMatch::State::Waiting);
        QCOMPARE(host.match.ended(), std::optional(NetworkMatch::State::PeerLost));
        QCOMPARE(guest.match.state(), NetworkMatch::State::PeerLost);

        // The host takes its next guest.
        Machine next(PeerRole::Guest, "");
        next.match.join(loopback, host.match.port());
        QTRY_VERIFY_WITH_TIMEOUT(host.playing() && next.playing(), 3000);
    }

    // The link holds every datagram back for three seconds and then hands them all on at once, as
    // the socket of a program that was stopped does: neither side takes the other for gone, and
    // within a second the round trip shown is the link's again. ENet's mean over its
    // acknowledgements read over a second then, and took ten to fall back.
    void aStallIsForgottenInTheRoundTripShown() {
        RelayedMatch pair({.delayMs = 5}, 1);
        auto& [host, relay, guest] = pair;
        QTRY_VERIFY_WITH_TIMEOUT(pair.playing(), 3000);
        QTest::qWait(2000);
        relay.setHeld(true);
        QTest::qWait(3000);
        relay.setHeld(false);
        QTest::qWait(1000);
        QCOMPARE(host.match.state(), NetworkMatch::State::Playing);
        QCOMPARE(guest.match.state(), NetworkMatch::State::Playing);
        const std::uint32_t shown[] = {host.match.roundTripMs(), guest.match.roundTripMs()};
        qInfo("round trip shown a second after: %u ms (host), %u ms (guest)", shown[0], shown[1]);
        for (const std::uint32_t ms : shown)
            QVERIFY2(ms > 0 && ms < 100, qPrintable(QString::number(ms)));
    }

    // Through a relay that loses half the datagrams each way at a 150 ms round trip: the session's
    // datagrams still come tens a second, and the match plays on. ENet's own time-out, which
    // judged the peer by its reliable ping alone, dropped such a match within seconds. (The two
    // connect before the loss begins: through such a link a greeting may not finish within the
    // host's deadline.)
    void aLossyLinkIsNoSilence() {
        RelayedMatch pair({.delayMs = 75, .jitterMs = 15}, 3);
        auto& [host, relay, guest] = pair;
        QTRY_VERIFY_WITH_TIMEOUT(pair.playing(), 10000);
        relay.setConditions({.delayMs = 75, .jitterMs = 15, .lossPer10k = 5000});
        QTest::qWait(15000);
        QCOMPARE(host.match.state(), NetworkMatch::State::Playing);
        QCOMPARE(guest.match.state(), NetworkMatch::State::Playing);
        QVERIFY(host.match.session()->stats().comparedTicks > 1000);
        QVERIFY(guest.match.session()->stats().comparedTicks > 1000);
        QVERIFY(!host.match.session()->desync() && !guest.match.session()->desync());
    }
};

QTEST_GUILESS_MAIN(NetworkMatchTest)
#include "test_network_match.moc"
