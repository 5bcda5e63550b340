// Two games' windows in one process, one hosting and one joining over 127.0.0.1: the guest takes
// the host's field; New and Pause from either act on both; a key held on the host moves the left
// paddle on the guest's field; the settings dialog closed on one holds on both; when the guest
// leaves, the host says so and plays locally again.
#include "GameFixture.h"
#include "JoinWindow.h"
#include "NetworkPlay.h"
#include "PaddleSpeedEdit.h"
#include "PlayField.h"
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
        : play(std::move(options), form1, state, keyboard, windows.anyPlay) {}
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

} // namespace

class NetworkWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void twoWindowsPlayOneMatch() {
        Machine host(hostOptions());
        host.form1.show();
        host.form1.setOuterSize(600, 400);
        host.play.start();
        QVERIFY(host.form1.field().notice().contains(QStringLiteral("ждём второго игрока")));

        auto guestMachine = std::make_unique<Machine>(guestOptions(host.play.match()->port()));
        Machine& guest = *guestMachine;
        guest.form1.show();
        guest.play.start();
        QTRY_VERIFY_WITH_TIMEOUT(playing(host) && playing(guest), connectMs);
        QCOMPARE(guest.form1.outerWidth(), 600);
        QCOMPARE(guest.form1.outerHeight(), 400);
        QTRY_VERIFY_WITH_TIMEOUT(guest.form1.field().notice().contains(QStringLiteral("«Аня»")),
                                 crossMs);

        // New on the guest starts the game on both.
        guest.form1.N2Click();
        QTRY_VERIFY_WITH_TIMEOUT(!host.play.match()->session()->confirmed().gameStopped, crossMs);
        QVERIFY(!host.form1.T1.enabled()); // the host's own game stays stopped
        // The keys are read on both while the match runs.
        QTRY_VERIFY_WITH_TIMEOUT(host.windows.anyPlay.plays().on(), crossMs);
        QTRY_VERIFY_WITH_TIMEOUT(guest.windows.anyPlay.plays().on(), crossMs);
        const std::int32_t ballX = host.state.BallX;
        QTRY_VERIFY_WITH_TIMEOUT(host.state.BallX != ballX, crossMs);

        // The host's up key, held, moves the left paddle up on the guest's field.
        const std::int32_t leftPaddle = guest.state.Paddle1Y;
        host.input.hold(host.state.Key1Up);
        QTRY_VERIFY_WITH_TIMEOUT(guest.state.Paddle1Y < leftPaddle - 10, crossMs);
        host.input.release(host.state.Key1Up);

        // Pause on the guest marks Pause on the host.
        guest.form1.N3Click();
        QTRY_VERIFY_WITH_TIMEOUT(host.form1.pauseChecked(), crossMs);
        QVERIFY(!host.windows.anyPlay.plays().on());
        QTRY_VERIFY_WITH_TIMEOUT(guest.form1.pauseChecked(), crossMs);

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
        QVERIFY(host.form1.T1.enabled());
        QVERIFY(!host.state.GameStopped);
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
