// A guest's side of the greeting, against a host played by a bare ENet connection: a join that
// fails ends in a state that says why (nobody answered, busy, rejected, another version, a match
// this game cannot play), never in one that says somebody left, and a greeting that does not
// check out is answered and closed. The guest returns the host's number, says goodbye when it
// leaves, and a goodbye ends the match even when the side that leaves closes at once.
#include "BareHost.h"
#include "NetworkMachine.h"

#include <QTest>
#include <QUdpSocket>

namespace {

using Machine = NetworkMachine;
using State = NetworkMatch::State;
using Link = EnetConnection::Link;

const QString loopback = QStringLiteral("127.0.0.1");
constexpr int deadline = static_cast<int>(EnetConnection::greetingDeadlineMs);

using Does = BareHost::Does;

// A UDP port of 127.0.0.1 with nobody behind it a moment ago.
std::uint16_t unusedPort() {
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

} // namespace

Q_DECLARE_METATYPE(BareHost::Does)
Q_DECLARE_METATYPE(State)

class JoiningTest : public QObject {
    Q_OBJECT

private slots:
    void aJoinThatFailsSaysWhy_data() {
        QTest::addColumn<Does>("host");
        QTest::addColumn<State>("told");
        // What the guest answers: nothing, a refusal naming its protocol, or a rejection.
        QTest::addColumn<QString>("answer");
        QTest::newRow("a host that never greets") << Does::Nothing << State::NoAnswer << "";
        QTest::newRow("a host that closes at once") << Does::CloseAtOnce << State::NoAnswer << "";
        QTest::newRow("a goodbye for a greeting") << Does::SayGoodbye << State::NoAnswer << "";
        QTest::newRow("a host with its other player") << Does::SayBusy << State::Busy << "";
        QTest::newRow("a host that rejects the greeting")
            << Does::RejectTheGreeting << State::Rejected << "";
        QTest::newRow("an older protocol")
            << Does::GreetInAnOlderProtocol << State::Refused << "refusal";
        QTest::newRow("a later protocol")
            << Does::GreetInALaterProtocol << State::Refused << "refusal";
        QTest::newRow("a guest's greeting")
            << Does::GreetAsAGuest << State::Unplayable << "rejection";
        QTest::newRow("paddle speed 0")
            << Does::OfferPaddleSpeed0 << State::Unplayable << "rejection";
        QTest::newRow("a field 0 wide")
            << Does::OfferAField0Wide << State::Unplayable << "rejection";
    }
    void aJoinThatFailsSaysWhy() {
        QFETCH(Does, host);
        QFETCH(State, told);
        QFETCH(QString, answer);
        BareHost bare(host);
        Machine guest(PeerRole::Guest, "");
        std::vector<State> states;
        connect(&guest.match, &NetworkMatch::stateChanged, this,
                [&] { states.push_back(guest.match.state()); });
        guest.match.join(loopback, bare.port());
        QTRY_VERIFY_WITH_TIMEOUT(guest.match.state() != State::Connecting, deadline + 1000);
        QCOMPARE(states, std::vector<State>{told});
        if (answer == "refusal")
            QCOMPARE(bare.firstHeard(decodeRefusal), std::optional(protocolVersion));
        if (answer == "rejection")
            QCOMPARE(bare.firstHeard(decodeRejection), std::optional(Rejection::Greeting));
        if (!answer.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(bare.closed(), 2000);
    }

    // Nobody at the port: ENet's own time-out ends the attempt, at the first resend of its
    // connect past the time-out (they go at 0.5, 1.5, 3.5 and 7.5 s).
    void nobodyAtThePortIsNoAnswer() {
        Machine guest(PeerRole::Guest, "");
        guest.match.join(loopback, unusedPort());
        const int timeout = 2 * static_cast<int>(EnetConnection::silenceTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(guest.match.state(), State::NoAnswer, timeout);
    }

    // A host given by name is looked up first; a name with no IPv4 address is not found.
    void aHostByName_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<State>("told");
        QTest::newRow("in /etc/hosts") << "localhost" << State::Busy;
        QTest::newRow("a shortened address") << "127.1" << State::Busy;
        QTest::newRow("IPv6 only") << "::1" << State::NotFound;
        QTest::newRow("no name") << "" << State::NotFound;
    }
    void aHostByName() {
        QFETCH(QString, host);
        QFETCH(State, told);
        BareHost bare(Does::SayBusy);
        Machine guest(PeerRole::Guest, "");
        std::vector<State> states;
        connect(&guest.match, &NetworkMatch::stateChanged, this,
                [&] { states.push_back(guest.match.state()); });
        guest.match.join(host, bare.port());
        QTRY_VERIFY_WITH_TIMEOUT(guest.match.state() != State::Connecting, deadline + 1000);
        QCOMPARE(states, std::vector<State>{told});
    }

    // The guest's greeting returns the host's number; leaving, it says goodbye.
    void theGuestAnswersAndSaysGoodbye() {
        BareHost bare(Does::GreetWell);
        Machine guest(PeerRole::Guest, "Боб");
        guest.match.join(loopback, bare.port());
        QTRY_VERIFY_WITH_TIMEOUT(bare.firstHeard(decodeHello).has_value(), 2000);
        const Hello reply = *bare.firstHeard(decodeHello);
        QCOMPARE(reply.role, PeerRole::Guest);
        QCOMPARE(reply.nonce, BareHost::greeting().nonce);
        QCOMPARE(reply.name, std::string("Боб"));
        guest.match.leave();
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(bare.heard().begin(), bare.heard().end(),
                                             [](const QByteArray& bytes) {
                                                 return isGoodbye(BareHost::bytesOf(bytes));
                                             }),
                                 2000);
    }

    // A side that leaves says goodbye and the other is told so, not that the link was lost,
    // even when the side that leaves closes its connection at once (ENet then drops the goodbye
    // packet it still holds).
    void aGoodbyeEndsTheMatch_data() {
        QTest::addColumn<bool>("guestLeaves");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("the guest leaves") << true << false;
        QTest::newRow("the guest quits at once") << true << true;
        QTest::newRow("the host quits at once") << false << true;
    }
    void aGoodbyeEndsTheMatch() {
        QFETCH(bool, guestLeaves);
        QFETCH(bool, atOnce);
        auto host = std::make_unique<Machine>(PeerRole::Host, "");
        QVERIFY(host->match.host(0));
        auto guest = std::make_unique<Machine>(PeerRole::Guest, "");
        guest->match.join(loopback, host->match.port());
        QTRY_VERIFY_WITH_TIMEOUT(host->playing() && guest->playing(), 3000);
        std::unique_ptr<Machine>& leaving = guestLeaves ? guest : host;
        const Machine& staying = guestLeaves ? *host : *guest;
        leaving->match.leave();
        if (atOnce)
            leaving.reset();
        if (guestLeaves) {
            QTRY_COMPARE_WITH_TIMEOUT(staying.match.ended(), std::optional(State::PeerLeft), 2000);
            QCOMPARE(staying.match.state(), State::Waiting);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(staying.match.state(), State::PeerLeft, 2000);
        }
    }
};

QTEST_GUILESS_MAIN(JoiningTest)
#include "test_joining.moc"
