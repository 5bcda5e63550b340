// Two games' windows in one process, one hosting and one joining over 127.0.0.1: the guest takes
// the host's field and settings; New and Pause from either act on both; a key held on the host
// moves the left paddle on the guest's field; the settings dialog closed on one holds on both;
// when the guest leaves, the host says so and plays locally again. A match that ends in play
// stops the key reads; the notice line says why a join failed, and what happened before a host
// waits again.
#include "BareHost.h"
#include "GameFixture.h"
#include "JoinWindow.h"
#include "NetworkPlay.h"
#include "PaddleSpeedEdit.h"
#include "PlayField.h"
#include "RawEnetClient.h"
#include "SessionMessage.h"
#include "TForm4.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

constexpr int connectMs = 5000;
// Commands and inputs cross the loopback and are confirmed within a few control ticks.
constexpr int crossMs = 2000;

struct Machine : GameFixture {
    explicit Machine(NetworkPlay::Options options)
        : play(std::move(options), form1, windows.local, state, keyboard) {}
    NetworkPlay play;
};

NetworkPlay::Options hostOptions() {
    NetworkPlay::Options options;
    options.role = PeerRole::Host;
    options.port = 0;
    options.name = QStringLiteral("Аня");
    return options;
}

NetworkPlay::Options guestOptions(std::uint16_t port) {
    NetworkPlay::Options options;
    options.role = PeerRole::Guest;
    options.host = QStringLiteral("127.0.0.1");
    options.port = port;
    return options;
}

bool playing(const Machine& machine) {
    return machine.play.match()->state() == NetworkMatch::State::Playing;
}

QString notice(const Machine& machine) {
    return machine.form1.field().notice();
}

// What a stranger on 127.0.0.2 does to a waiting host before it waits again.
enum class Stranger { OfAnotherVersion, Silent, TellingOfADesync };

void play(Stranger stranger, std::uint16_t port) {
    RawEnetClient client(0x7f000002);
    client.connect(port);
    std::optional<Hello> greeting;
    const bool greeted = client.serviceUntil(
        [&] {
            for (const RawEnetClient::Packet& packet : client.received())
                greeting = decodeHello(BareHost::bytesOf(packet.bytes));
            return greeting.has_value();
        },
        connectMs);
    if (!greeted)
        qFatal("the host did not greet");
    Hello reply;
    reply.nonce = greeting->nonce;
    if (stranger == Stranger::OfAnotherVersion)
        reply.protocol = protocolVersion + 1;
    if (stranger != Stranger::Silent)
        client.send(0, encodeHello(reply), true);
    SessionMessage desync;
    desync.desyncMark = 1;
    // Till the host closes the connection, at its deadline at the latest.
    const bool closed = client.serviceUntil(
        [&] {
            if (stranger == Stranger::TellingOfADesync)
                client.send(1, encodeMessage(desync), false);
            return client.disconnected();
        },
        static_cast<int>(EnetConnection::greetingDeadlineMs) + 1000);
    if (!closed)
        qFatal("the host did not close the connection");
}

} // namespace

Q_DECLARE_METATYPE(BareHost::Does)
Q_DECLARE_METATYPE(Stranger)

class NetworkWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // A match over a network ends the game on this machine as it takes the window, also one whose
    // New waits for its tick: nothing runs on unseen, reading keys.
    void theLocalGameEndsAsAMatchBegins() {
        GameFixture f;
        f.form1.N2Click();
        QVERIFY(f.session().commandWaiting());
        f.windows.local.endNow();
        QVERIFY(f.session().confirmed().gameStopped);
        QVERIFY(!f.session().wantsTicks());
    }

    void twoWindowsPlayOneMatch() {
        Machine host(hostOptions());
        host.form1.show();
        host.form1.setOuterSize(600, 400);
        // The host's settings, not the defaults, are the match's.
        host.state.PaddleSpeed = 7;
        host.state.BallSpeedMode = SteadySpeed;
        host.play.start();
        QVERIFY(host.form1.field().notice().contains(QStringLiteral("ждём второго игрока")));

        auto guestMachine = std::make_unique<Machine>(guestOptions(host.play.match()->port()));
        Machine& guest = *guestMachine;
        guest.form1.show();
        guest.play.start();
        QTRY_VERIFY_WITH_TIMEOUT(playing(host) && playing(guest), connectMs);
        QCOMPARE(guest.form1.outerWidth(), 600);
        QCOMPARE(guest.form1.outerHeight(), 400);
        QCOMPARE(guest.play.match()->session()->match().state().PaddleSpeed, 7);
        QCOMPARE(guest.play.match()->session()->match().state().BallSpeedMode, SteadySpeed);
        QTRY_COMPARE_WITH_TIMEOUT(guest.state.PaddleSpeed, 7, crossMs);
        QCOMPARE(guest.state.BallSpeedMode, SteadySpeed);
        QTRY_VERIFY_WITH_TIMEOUT(guest.form1.field().notice().contains(QStringLiteral("«Аня»")),
                                 crossMs);

        // New on the guest starts the game on both.
        guest.form1.N2Click();
        QTRY_VERIFY_WITH_TIMEOUT(!host.play.match()->session()->confirmed().gameStopped, crossMs);
        QVERIFY(!host.schedule().timerEnabled(GameTimer::T1)); // the host's own game stays stopped
        // The keys are read on both while the match runs.
        QTRY_VERIFY_WITH_TIMEOUT(host.form1.plays().on(), crossMs);
        QTRY_VERIFY_WITH_TIMEOUT(guest.form1.plays().on(), crossMs);
        const std::int32_t ballX = host.gameState().BallX;
        QTRY_VERIFY_WITH_TIMEOUT(host.gameState().BallX != ballX, crossMs);

        // The host's up key, held, moves the left paddle up on the guest's field.
        const std::int32_t leftPaddle = guest.gameState().Paddle1Y;
        host.input.hold(host.state.Key1Up);
        QTRY_VERIFY_WITH_TIMEOUT(guest.gameState().Paddle1Y < leftPaddle - 10, crossMs);
        host.input.release(host.state.Key1Up);

        // Pause on the guest marks Pause on the host.
        guest.form1.N3Click();
        QTRY_VERIFY_WITH_TIMEOUT(host.form1.MainMenu1.N3->isChecked(), crossMs);
        QVERIFY(!host.form1.plays().on());
        QTRY_VERIFY_WITH_TIMEOUT(guest.form1.MainMenu1.N3->isChecked(), crossMs);

        // The settings dialog closed on the host ends the game on both, and its values hold there.
        host.windows.Form4.showWindow();
        host.windows.Form4.findChild<PaddleSpeedEdit*>()->setValue(9);
        host.windows.Form4.closeWindow();
        QTRY_VERIFY_WITH_TIMEOUT(guest.play.match()->session()->confirmed().gameStopped, crossMs);
        // Both show the values in force once the tick that carried them is confirmed on each.
        QTRY_COMPARE_WITH_TIMEOUT(guest.state.PaddleSpeed, 9, crossMs);
        QTRY_COMPARE_WITH_TIMEOUT(host.state.PaddleSpeed, 9, crossMs);

        // The guest leaves: the host says so and plays on its own again.
        guestMachine.reset();
        QTRY_VERIFY_WITH_TIMEOUT(host.form1.field().notice().contains(QStringLiteral("ушёл")),
                                 crossMs);
        host.form1.N2Click();
        QVERIFY(host.commandsApplied());
        QVERIFY(host.schedule().timerEnabled(GameTimer::T1));
        QVERIFY(!host.gameState().GameStopped);
    }

    // A match that ends while it runs unpaused stops the key reads (and the screen's hold) on
    // the side that stays: its player may type into other programs now.
    void aMatchThatEndsInPlayStopsTheKeyReads_data() {
        QTest::addColumn<bool>("guestLeaves");
        QTest::newRow("the guest leaves") << true;
        QTest::newRow("the host leaves") << false;
    }
    void aMatchThatEndsInPlayStopsTheKeyReads() {
        QFETCH(bool, guestLeaves);
        auto host = std::make_unique<Machine>(hostOptions());
        host->play.start();
        auto guest = std::make_unique<Machine>(guestOptions(host->play.match()->port()));
        guest->play.start();
        QTRY_VERIFY_WITH_TIMEOUT(playing(*host) && playing(*guest), connectMs);
        guest->form1.N2Click();
        QTRY_VERIFY_WITH_TIMEOUT(host->form1.plays().on() && guest->form1.plays().on(), crossMs);
        std::unique_ptr<Machine>& leaving = guestLeaves ? guest : host;
        Machine& staying = guestLeaves ? *host : *guest;
        leaving.reset();
        QTRY_VERIFY_WITH_TIMEOUT(notice(staying).contains(QStringLiteral("ушёл")), crossMs);
        QVERIFY(!staying.form1.plays().on());
        QVERIFY(!staying.schedule().timerEnabled(GameTimer::T1));
    }

    // A join that fails says why, never that somebody left.
    void aJoinThatFailsSaysWhy_data() {
        QTest::addColumn<BareHost::Does>("host");
        QTest::addColumn<QString>("told");
        QTest::newRow("no answer")
            << BareHost::Does::Nothing
            << QStringLiteral("Сетевая игра: компьютер «127.0.0.1» не отвечает на "
                              "порту %1");
        QTest::newRow("busy") << BareHost::Does::SayBusy
                              << QStringLiteral(
                                     "Сетевая игра: компьютер «127.0.0.1» занят другой игрой");
        QTest::newRow("refused") << BareHost::Does::RejectTheGreeting
                                 << QStringLiteral(
                                        "Сетевая игра: компьютер «127.0.0.1» не принял соединение");
        QTest::newRow("another version")
            << BareHost::Does::GreetInALaterProtocol
            << QStringLiteral(
                   "Сетевая игра: у второго игрока другая версия игры (протокол %1, у нас %2)")
                   .arg(protocolVersion + 1)
                   .arg(protocolVersion);
        QTest::newRow("a match this game cannot play")
            << BareHost::Does::OfferPaddleSpeed0
            << QStringLiteral("Сетевая игра: компьютер «127.0.0.1» ответил не как эта игра");
    }
    void aJoinThatFailsSaysWhy() {
        QFETCH(BareHost::Does, host);
        QFETCH(QString, told);
        BareHost bare(host);
        Machine guest(guestOptions(bare.port()));
        guest.play.start();
        QCOMPARE(notice(guest), QStringLiteral("Сетевая игра: соединяемся с 127.0.0.1"));
        // The port, where the notice names it.
        if (told.contains(QStringLiteral("%1")))
            told = told.arg(bare.port());
        QTRY_COMPARE_WITH_TIMEOUT(notice(guest), told,
                                  static_cast<int>(EnetConnection::greetingDeadlineMs) + 1000);
    }

    // After a stranger's attempt a host says what happened, when there is something to tell,
    // and that it waits again.
    void theHostSaysWhatHappenedAndWaits_data() {
        QTest::addColumn<Stranger>("stranger");
        QTest::addColumn<QString>("told");
        QTest::newRow("another version")
            << Stranger::OfAnotherVersion
            << QStringLiteral("Сетевая игра: у подключавшегося игрока другая версия игры "
                              "(протокол %1, у нас %2), ждём второго игрока, порт %3")
                   .arg(protocolVersion + 1)
                   .arg(protocolVersion);
        QTest::newRow("a silent connection")
            << Stranger::Silent << QStringLiteral("Сетевая игра: ждём второго игрока, порт %1");
        QTest::newRow("a desync")
            << Stranger::TellingOfADesync
            << QStringLiteral(
                   "Сетевая игра: игры разошлись на такте 0, ждём следующего игрока, порт %1");
    }
    void theHostSaysWhatHappenedAndWaits() {
        QFETCH(Stranger, stranger);
        QFETCH(QString, told);
        Machine host(hostOptions());
        host.play.start();
        const std::uint16_t port = host.play.match()->port();
        play(stranger, port);
        QTRY_COMPARE_WITH_TIMEOUT(notice(host), told.arg(port), crossMs);
        QCOMPARE(host.play.match()->state(), NetworkMatch::State::Waiting);
        // A local game meanwhile leaves the notice standing: the host still waits.
        host.form1.MainMenu1.N2->trigger();
        QCOMPARE(notice(host), told.arg(port));
        host.form1.MainMenu1.N9->trigger();
        QCOMPARE(notice(host), told.arg(port));
    }

    // A guest that leaves is named on the host's notice line, which says the host waits again.
    void theHostNamesTheGuestWhoLeft() {
        Machine host(hostOptions());
        host.play.start();
        const std::uint16_t port = host.play.match()->port();
        NetworkPlay::Options named = guestOptions(port);
        named.name = QStringLiteral("Боб");
        auto guest = std::make_unique<Machine>(named);
        guest->play.start();
        QTRY_VERIFY_WITH_TIMEOUT(playing(host) && playing(*guest), connectMs);
        guest.reset();
        QTRY_COMPARE_WITH_TIMEOUT(
            notice(host),
            QStringLiteral("Сетевая игра: игрок «Боб» ушёл, ждём следующего игрока, порт %1")
                .arg(port),
            crossMs);
    }

    // The join window lists a host on this machine within two seconds, named as it asked; a double
    // click joins it at the port it answered from.
    void theJoinWindowFindsAndJoins() {
        Machine host(hostOptions());
        host.play.start();
        const std::uint16_t port = host.play.match()->port();
        QString chosenHost;
        std::uint16_t chosenPort = 0;
        QWidget owner;
        // Asked at the port the game listens on; only this machine is asked.
        JoinWindow window(
            {QStringLiteral("127.0.0.1")}, port,
            [&](const QString& joined, std::uint16_t at) {
                chosenHost = joined;
                chosenPort = at;
            },
            &owner);
        window.open();
        QTRY_COMPARE_WITH_TIMEOUT(window.games().count(), 1, 2000);
        QCOMPARE(window.games().item(0)->text(),
                 QStringLiteral("Аня — 127.0.0.1, порт %1").arg(port));
        QCOMPARE(window.address().text(), QStringLiteral("127.0.0.1"));
        emit window.games().itemDoubleClicked(window.games().item(0));
        QCOMPARE(chosenHost, QStringLiteral("127.0.0.1"));
        QCOMPARE(chosenPort, port);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(NetworkWindowsTest)
#include "test_network_windows.moc"
