// A waiting host that strangers on 127.0.0.0/8 cannot hold or take over: a connection that never
// greets is closed at the deadline while a real guest joins meanwhile; connections that fill every
// slot free them within the deadline; one address takes half the slots at most; another match's
// datagrams, replayed, start no match; a second guest is told the host is busy while the match
// goes on; a greeting that does not check out is answered and closed, never taken; and after a
// desync the host waits again.
#include "NetworkMachine.h"
#include "RawEnetClient.h"
#include "SessionMessage.h"
#include "UdpRelay.h"

#include <QTest>
#include <QUdpSocket>

namespace {

using Machine = NetworkMachine;
using State = NetworkMatch::State;

const QString loopback = QStringLiteral("127.0.0.1");
// Strangers come from 127.0.0.2 on, addresses of their own.
constexpr std::uint32_t strangerIpv4 = 0x7f000002;
constexpr int deadline = static_cast<int>(EnetConnection::greetingDeadlineMs);

std::span<const std::uint8_t> bytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

// Runs the event loop for `ms`, servicing the client.
void serviceFor(RawEnetClient& client, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        client.service();
        QTest::qWait(10);
    }
}

// The first packet the client received that `decode` reads.
template <typename Decode> auto firstOf(const RawEnetClient& client, Decode decode) {
    for (const RawEnetClient::Packet& packet : client.received())
        if (auto decoded = decode(bytesOf(packet.bytes)))
            return decoded;
    return decltype(decode(std::span<const std::uint8_t>{})){};
}

std::optional<Hello> hostGreeting(const RawEnetClient& client) {
    return firstOf(client, decodeHello);
}

// A stranger connected to the host, with the host's greeting in hand.
bool greeted(RawEnetClient& stranger, std::uint16_t port) {
    stranger.connect(port);
    return stranger.serviceUntil(
        [&] { return stranger.connected() && hostGreeting(stranger).has_value(); }, 2000);
}

// A stranger's answer to the host's greeting, of one of the kinds below.
enum class Answer { Older, Later, AsHost, OtherNonce, ControlInName, ByteTooMany, Correct };

std::vector<std::uint8_t> answerTo(const Hello& host, Answer answer) {
    Hello reply;
    reply.role = PeerRole::Guest;
    reply.nonce = host.nonce;
    switch (answer) {
    case Answer::Older:
        reply.protocol = protocolVersion - 1;
        break;
    case Answer::Later:
        reply.protocol = protocolVersion + 1;
        break;
    case Answer::AsHost:
        reply.role = PeerRole::Host;
        break;
    case Answer::OtherNonce:
        reply.nonce = host.nonce + 1;
        break;
    case Answer::ControlInName:
        reply.name = "a\nb";
        break;
    case Answer::ByteTooMany:
    case Answer::Correct:
        break;
    }
    std::vector<std::uint8_t> bytes = encodeHello(reply);
    if (answer == Answer::ByteTooMany)
        bytes.push_back(0);
    return bytes;
}

bool joins(Machine& guest, const Machine& host, int ms) {
    guest.match.join(loopback, host.match.port());
    return QTest::qWaitFor([&] { return guest.playing() && host.playing(); }, ms);
}

} // namespace

Q_DECLARE_METATYPE(Answer)

class WaitingHostTest : public QObject {
    Q_OBJECT

private slots:
    // An ENet client that connects and never greets holds nothing: a guest who comes meanwhile
    // plays at once, and the silent one is closed at the deadline.
    void aSilentConnectionHoldsNothing() {
        Machine host(PeerRole::Host, "Аня");
        QVERIFY(host.match.host(0));
        RawEnetClient silent(strangerIpv4);
        QElapsedTimer held;
        held.start();
        QVERIFY(greeted(silent, host.match.port()));
        QCOMPARE(host.match.state(), State::Waiting);

        Machine guest(PeerRole::Guest, "Боб");
        QVERIFY(joins(guest, host, 2000));
        QVERIFY2(held.elapsed() < deadline, qPrintable(QString::number(held.elapsed())));
        QVERIFY(silent.serviceUntil([&] { return silent.disconnected(); }, deadline + 1000));
        QVERIFY2(held.elapsed() >= deadline - 100, qPrintable(QString::number(held.elapsed())));
        QVERIFY(host.playing() && guest.playing());
        QCOMPARE(host.match.peerName(), std::string("Боб"));
    }

    // Connections left half-open from as many addresses as the host has slots keep a guest out
    // only until the deadline frees them: it plays within the deadline and ENet's next try.
    void everySlotHeldIsFreedAtTheDeadline() {
        Machine host(PeerRole::Host, "");
        QVERIFY(host.match.host(0));
        std::vector<std::unique_ptr<RawEnetClient>> strangers;
        for (std::uint32_t i = 0; i < EnetConnection::maxConnections; ++i) {
            strangers.push_back(std::make_unique<RawEnetClient>(strangerIpv4 + i));
            // Never serviced: ENet's first packet went, and nothing answers the host's reply.
            strangers.back()->connect(host.match.port());
        }
        QTest::qWait(100);
        QElapsedTimer waited;
        waited.start();
        Machine guest(PeerRole::Guest, "");
        QVERIFY(joins(guest, host, deadline + 2000));
        QVERIFY2(waited.elapsed() >= deadline - 300, qPrintable(QString::number(waited.elapsed())));
        qInfo("a guest kept out by %zu half-open connections played after %lld ms",
              EnetConnection::maxConnections, static_cast<long long>(waited.elapsed()));
    }

    // A flood of connections from one address, each greeted, holds half the slots at most: a
    // guest from another address plays at once.
    void oneAddressHoldsHalfTheSlotsAtMost() {
        Machine host(PeerRole::Host, "");
        QVERIFY(host.match.host(0));
        constexpr std::size_t flood = 64;
        RawEnetClient stranger(strangerIpv4, flood);
        for (std::size_t i = 0; i < flood; ++i)
            stranger.connect(host.match.port());
        serviceFor(stranger, 300);
        Machine guest(PeerRole::Guest, "");
        QVERIFY(joins(guest, host, 1000));
    }

    // Another match's datagrams from its guest, captured and replayed unchanged to a waiting
    // host, start no match there: ENet takes the replayed connection, but the replayed greeting
    // does not return this host's number.
    void aReplayedMatchDoesNotStart() {
        Machine first(PeerRole::Host, "");
        QVERIFY(first.match.host(0));
        UdpRelay eavesdropper(first.match.port(), {}, 3);
        eavesdropper.capture(200);
        Machine guest(PeerRole::Guest, "Гость");
        guest.match.join(loopback, eavesdropper.port());
        QTRY_VERIFY_WITH_TIMEOUT(guest.playing() && first.playing(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(eavesdropper.captured().size() == 200, 5000);
        guest.match.leave();

        Machine second(PeerRole::Host, "");
        QVERIFY(second.match.host(0));
        bool played = false;
        connect(&second.match, &NetworkMatch::stateChanged, this,
                [&] { played = played || second.playing(); });
        QUdpSocket replay;
        QVERIFY(replay.bind(QHostAddress::LocalHost, 0));
        const std::vector<UdpRelay::Captured> captured = eavesdropper.captured();
        QElapsedTimer clock;
        clock.start();
        // At the pace they came, each in a moment of its own, as the host's answers came between
        // them.
        for (const UdpRelay::Captured& datagram : captured) {
            const qint64 due = datagram.atMs - captured.front().atMs;
            QTest::qWait(static_cast<int>(std::max<qint64>(1, due - clock.elapsed())));
            replay.writeDatagram(datagram.bytes, QHostAddress::LocalHost, second.match.port());
        }
        QTest::qWait(500);
        QVERIFY(!played);
        QCOMPARE(second.match.state(), State::Waiting);
        QCOMPARE(second.match.refusedGreetings(), 1u);
        QVERIFY(!second.match.session());
    }

    // A second guest hears that the host is busy; the match goes on as it was.
    void aSecondGuestIsBusy() {
        Machine host(PeerRole::Host, "");
        QVERIFY(host.match.host(0));
        Machine guest(PeerRole::Guest, "Боб");
        QVERIFY(joins(guest, host, 3000));
        QTRY_VERIFY_WITH_TIMEOUT(host.hashes.size() >= 50, 3000);

        Machine second(PeerRole::Guest, "Вера");
        second.match.join(loopback, host.match.port());
        QTRY_COMPARE_WITH_TIMEOUT(second.match.state(), State::Busy, 3000);
        const std::size_t before = std::min(host.hashes.size(), guest.hashes.size());
        QTRY_VERIFY_WITH_TIMEOUT(
            host.hashes.size() > before + 50 && guest.hashes.size() > before + 50, 3000);
        QVERIFY(host.playing() && guest.playing());
        QCOMPARE(host.match.peerName(), std::string("Боб"));
        QVERIFY(!host.match.session()->desync());
        for (std::uint64_t tick = 0; tick < before; ++tick)
            QCOMPARE(guest.hashes.at(tick), host.hashes.at(tick));
    }

    // A greeting that does not check out is answered (a refusal naming this protocol, or a
    // rejection) and its connection closed at once, never taken; a datagram of the session
    // before it is dropped. Only another version is told on the host's notice line.
    void greetingsThatDoNotCheckOut_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("refused");
        QTest::newRow("an older protocol") << Answer::Older << true;
        QTest::newRow("a later protocol") << Answer::Later << true;
        QTest::newRow("a second host") << Answer::AsHost << false;
        QTest::newRow("another connection's number") << Answer::OtherNonce << false;
        QTest::newRow("a newline in the name") << Answer::ControlInName << false;
        QTest::newRow("a byte too many") << Answer::ByteTooMany << false;
    }
    void greetingsThatDoNotCheckOut() {
        QFETCH(Answer, answer);
        QFETCH(bool, refused);
        Machine host(PeerRole::Host, "");
        QVERIFY(host.match.host(0));
        RawEnetClient stranger(strangerIpv4);
        QVERIFY(greeted(stranger, host.match.port()));
        QElapsedTimer clock;
        clock.start();
        stranger.send(1, encodeMessage(SessionMessage{}), false);
        stranger.send(0, answerTo(*hostGreeting(stranger), answer), true);
        QVERIFY(stranger.serviceUntil([&] { return stranger.disconnected(); }, deadline));
        QVERIFY2(clock.elapsed() < deadline / 2, qPrintable(QString::number(clock.elapsed())));
        if (refused) {
            QCOMPARE(firstOf(stranger, decodeRefusal), std::optional(protocolVersion));
            QCOMPARE(host.match.ended(), std::optional(State::Refused));
            QCOMPARE(host.match.refusedProtocol(), helloProtocol(answerTo({}, answer)).value());
        } else {
            QCOMPARE(firstOf(stranger, decodeRejection), std::optional(Rejection::Greeting));
            QCOMPARE(host.match.ended(), std::nullopt);
        }
        QCOMPARE(host.match.state(), State::Waiting);
        QCOMPARE(host.match.refusedGreetings(), 1u);
        QCOMPARE(host.match.droppedMessages(), 1u);
        Machine guest(PeerRole::Guest, "");
        QVERIFY(joins(guest, host, 2000));
    }

    // The stranger's own greeting, answered right, is the one a guest sends: it is taken. (The
    // rows above differ from it in one thing each.)
    void aCorrectAnswerIsTaken() {
        Machine host(PeerRole::Host, "");
        QVERIFY(host.match.host(0));
        RawEnetClient stranger(strangerIpv4);
        QVERIFY(greeted(stranger, host.match.port()));
        stranger.send(0, answerTo(*hostGreeting(stranger), Answer::Correct), true);
        stranger.send(1, encodeMessage(SessionMessage{}), false);
        QVERIFY(stranger.serviceUntil([&] { return host.playing(); }, 2000));
        QCOMPARE(host.match.refusedGreetings(), 0u);
    }

    // A guest that tells of a desync stops the match; the host lets the connection go, closes
    // it at the deadline if the guest does not, and waits for its next guest.
    void theHostWaitsAgainAfterADesync() {
        Machine host(PeerRole::Host, "");
        QVERIFY(host.match.host(0));
        RawEnetClient stranger(strangerIpv4);
        QVERIFY(greeted(stranger, host.match.port()));
        stranger.send(0, answerTo(*hostGreeting(stranger), Answer::Correct), true);
        SessionMessage told;
        told.desyncMark = 1;
        const std::vector<std::uint8_t> desync = encodeMessage(told);
        QVERIFY(stranger.serviceUntil(
            [&] {
                stranger.send(1, desync, false);
                return host.match.state() == State::Desynced;
            },
            2000));
        QVERIFY(stranger.serviceUntil([&] { return host.match.state() == State::Waiting; },
                                      deadline + 1000));
        QVERIFY(stranger.disconnected());
        QCOMPARE(host.match.ended(), std::optional(State::Desynced));
        QCOMPARE(host.match.desyncTick(), 0u);
        Machine guest(PeerRole::Guest, "");
        QVERIFY(joins(guest, host, 2000));
    }
};

QTEST_GUILESS_MAIN(WaitingHostTest)
#include "test_waiting_host.moc"
