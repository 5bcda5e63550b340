// What --desync-log writes: two machines playing one match over ENet on 127.0.0.1 log the same
// match and the same confirmed ticks, one line each from the first, with the same inputs and
// hashes; a desync's line names its tick and, where it was found, both hashes.
#include "DesyncLog.h"
#include "NetworkMatch.h"
#include "ScriptedSide.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr std::uint64_t ticksToLog = 200;

// A match with a made-up player that logs to `path`.
struct LoggingMachine {
    LoggingMachine(PeerRole role, const QString& path)
        : player(role == PeerRole::Host ? 3 : 4, role == PeerRole::Host),
          match(options(role, path), [this] { return player.next(); }) {}
    static NetworkMatch::Options options(PeerRole role, const QString& path) {
        NetworkMatch::Options options;
        options.role = role;
        options.desyncLogPath = path;
        options.matchOnOffer = [] { return MatchConfig{.seed = 99, .width = 360, .height = 260}; };
        return options;
    }
    std::uint64_t confirmedTicks() const {
        return match.session() ? match.session()->confirmed().ticks : 0;
    }
    ScriptedSide player;
    NetworkMatch match;
};

QList<QByteArray> linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class DesyncLogTest : public QObject {
    Q_OBJECT

private slots:
    void bothMachinesLogTheSameTicks() {
        QTemporaryDir dir;
        const QString hostPath = dir.filePath("host.log");
        const QString guestPath = dir.filePath("guest.log");
        {
            LoggingMachine host(PeerRole::Host, hostPath);
            QVERIFY(host.match.host(0));
            LoggingMachine guest(PeerRole::Guest, guestPath);
            guest.match.join(QStringLiteral("127.0.0.1"), host.match.port());
            QTRY_VERIFY_WITH_TIMEOUT(
                host.confirmedTicks() >= ticksToLog && guest.confirmedTicks() >= ticksToLog, 10000);
            QVERIFY(!host.match.session()->desync() && !guest.match.session()->desync());
            guest.match.leave();
        }
        const QList<QByteArray> host = linesOf(hostPath);
        const QList<QByteArray> guest = linesOf(guestPath);
        QVERIFY(host.size() > 3 && guest.size() > 3);
        QCOMPARE(host[0], QByteArray("myacheboy desync log, protocol " +
                                     QByteArray::number(protocolVersion) + ", host (left side)"));
        QCOMPARE(guest[0],
                 QByteArray("myacheboy desync log, protocol " +
                            QByteArray::number(protocolVersion) + ", guest (right side)"));
        QCOMPARE(host[1],
                 "match: seed 0000000000000063, field 360x260, paddle speed 3, speed mode 0");
        QCOMPARE(guest[1], host[1]);
        QCOMPARE(guest[2], host[2]);

        // Ticks from 0 in order, none left out; where both logged a tick, the very same line.
        const qsizetype ticks = std::min(host.size(), guest.size()) - 3;
        QVERIFY(ticks >= static_cast<qsizetype>(ticksToLog));
        for (qsizetype tick = 0; tick < ticks; ++tick) {
            const QByteArray& line = host[tick + 3];
            QVERIFY2(line.startsWith(QByteArray::number(tick) + ": "), line.constData());
            QCOMPARE(line.count('|'), 2);
            QCOMPARE(guest[tick + 3], line);
        }
        // The made-up players pressed keys, each its own: both sides' inputs are logged, in their
        // places.
        QVERIFY(std::any_of(host.begin() + 3, host.end(), [](const QByteArray& line) {
            const QList<QByteArray> parts = line.split('|');
            return parts[0].contains(" u") || parts[0].contains("d ");
        }));
        QVERIFY(std::any_of(host.begin() + 3, host.end(), [](const QByteArray& line) {
            const QList<QByteArray> parts = line.split('|');
            return parts[0].mid(parts[0].indexOf(' ')) != parts[1];
        }));
    }

    void aDesyncNamesItsTickAndHashes_data() {
        QTest::addColumn<bool>("foundHere");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("found here")
            << true
            << QByteArray("desync at tick 1234 (ticks before 1200 agreed): chained hash here "
                          "00000000deadbeef, there 0123456789abcdef");
        QTest::newRow("told by the other side")
            << false << QByteArray("desync at tick 1234, found by the other side");
    }
    void aDesyncNamesItsTickAndHashes() {
        QFETCH(bool, foundHere);
        QTemporaryDir dir;
        const QString path = dir.filePath("desync.log");
        {
            DesyncLog log;
            QVERIFY(log.open(path, PeerRole::Guest, MatchConfig{}));
            log.desync({.tick = 1234,
                        .agreedTicks = 1200,
                        .foundHere = foundHere,
                        .localHash = 0xdeadbeef,
                        .remoteHash = 0x0123456789abcdef});
        }
        const QList<QByteArray> lines = linesOf(path);
        QCOMPARE(lines.size(), 4);
        QTEST(lines.last(), "line");
    }

    void aPathThatCannotBeWrittenIsRefused() {
        DesyncLog log;
        QVERIFY(
            !log.open(QStringLiteral("/nonexistent/desync.log"), PeerRole::Host, MatchConfig{}));
        // Writing to a log that did not open does nothing.
        log.confirmed(0, {}, 0);
        log.desync({});
    }
};

QTEST_GUILESS_MAIN(DesyncLogTest)
#include "test_desync_log.moc"
