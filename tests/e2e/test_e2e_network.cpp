// Two real games, each on an Xvfb display of its own with openbox, one hosting and one joining over
// 127.0.0.1 by the command line: they connect; New on the guest starts both; the host's up key,
// held as a person holds it, moves the left paddle on the guest's field; Pause on the guest pauses
// the host; a computer player on each side then plays 20 s, after which both menu bars show the
// same scores and the two machines have compared thousands of ticks' hashes without a desync.
#include "Deadlines.h"
#include "HookedGame.h"
#include "X11Desktop.h"

#include <QTest>

#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// NetworkMatch::State::Playing.
constexpr int playing = 2;

// A UDP port of 127.0.0.1 free a moment ago.
std::uint16_t freePort() {
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// One machine: its desktop and the game on it.
struct Machine : Deadlines {
    std::unique_ptr<X11Desktop> desktop = std::make_unique<X11Desktop>();
    HookedGame game;
    WindowId window{};

    QString start(const QStringList& arguments) {
        QString error;
        if (!desktop->start(&error))
            return error;
        game.setArguments(arguments);
        if (!game.start(desktop->gameEnvironment(), &error))
            return error;
        std::optional<QList<WindowId>> windows;
        if (!QTest::qWaitFor(
                [&] {
                    windows = desktop->windowsOf(game.process().processId());
                    return windows && !windows->isEmpty();
                },
                windowTimeoutMs))
            return QStringLiteral("no window: ") + desktop->error();
        window = windows->first();
        return {};
    }
    bool press(const QString& key) {
        return desktop->focusWindow(window) && desktop->pressLikeAPerson({key});
    }
    std::optional<NetworkSnapshot> network() { return game.network(); }
};

} // namespace

class NetworkTest : public QObject, protected Deadlines {
    Q_OBJECT

private slots:
    void twoGamesPlayOneMatch() {
        Machine host;
        Machine guest;
        if (const QStringList missing = host.desktop->missingPrograms(); !missing.isEmpty())
            QSKIP(
                qPrintable(QStringLiteral("not installed: ") + missing.join(QStringLiteral(", "))));
        const QString port = QString::number(freePort());
        QString error = host.start({QStringLiteral("--host"), QStringLiteral("--port"), port,
                                    QStringLiteral("--name"), QStringLiteral("Аня")});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        error = guest.start({QStringLiteral("--join"), QStringLiteral("127.0.0.1"),
                             QStringLiteral("--port"), port});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const auto hostState = host.network();
                         const auto guestState = guest.network();
                         return hostState && guestState && hostState->state == playing &&
                                guestState->state == playing;
                     },
                     windowTimeoutMs),
                 "the two games did not connect");

        // New on the guest starts the match on both.
        QVERIFY(guest.press(QStringLiteral("F2")));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto state = host.game.state();
                return state && !state->GameStopped && state->BallX != 0;
            },
            reactionTimeoutMs));

        // The host's up key, held 600 ms, moves the left paddle up on the guest's field.
        const auto before = guest.game.state();
        QVERIFY(before);
        QProcess holding;
        host.desktop->startHolding(holding, {QStringLiteral("a")}, 600);
        QVERIFY(holding.waitForFinished(600 + reactionTimeoutMs));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto state = guest.game.state();
                return state && state->Paddle1Y < before->Paddle1Y - 20;
            },
            reactionTimeoutMs));

        // Pause on the guest pauses the host.
        QVERIFY(guest.press(QStringLiteral("F3")));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto timers = host.game.timers();
                return timers && timers->pauseChecked;
            },
            reactionTimeoutMs));

        // Weak computer players on both sides, who miss now and then: 20 s of play, then Pause
        // again.
        QVERIFY(host.game.setComputerPlayer(1, 0));
        QVERIFY(guest.game.setComputerPlayer(2, 0));
        QVERIFY(guest.press(QStringLiteral("F3")));
        QTest::qWait(20000);
        QVERIFY(host.press(QStringLiteral("F3")));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto timers = guest.game.timers();
                return timers && timers->pauseChecked;
            },
            reactionTimeoutMs));
        QTest::qWait(500);

        const auto hostNetwork = host.network();
        const auto guestNetwork = guest.network();
        QVERIFY(hostNetwork && guestNetwork);
        QVERIFY(!hostNetwork->desync && !guestNetwork->desync);
        QVERIFY2(hostNetwork->comparedTicks > 1500 && guestNetwork->comparedTicks > 1500,
                 qPrintable(QStringLiteral("%1 and %2 ticks compared")
                                .arg(hostNetwork->comparedTicks)
                                .arg(guestNetwork->comparedTicks)));
        // Weak players score a point or two in 20 s, though not always: the checksums above are
        // what shows the two matches equal, the captions what the players see.
        QCOMPARE(guest.game.captions(), host.game.captions());
        QCOMPARE(guestNetwork->score1, hostNetwork->score1);
        QCOMPARE(guestNetwork->score2, hostNetwork->score2);
        qInfo() << "scores" << host.game.captions().value_or(QStringList());

        host.game.stop();
        guest.game.stop();
        host.desktop->stop();
        guest.desktop->stop();
    }
};

QTEST_GUILESS_MAIN(NetworkTest)
#include "test_e2e_network.moc"
