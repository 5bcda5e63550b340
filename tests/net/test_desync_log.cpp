// What --desync-log writes: two machines playing one match over ENet on 127.0.0.1 log the same
// match and the same confirmed ticks from the first, with the same inputs and hashes, as
// recordings the replay plays through without parting; a desync is kept with its tick and, where
// it was found, both hashes; a host's matches follow each other in its log.
#include "DesyncLog.h"
#include "NetworkMatch.h"
#include "RecordingReader.h"
#include "ReplaySession.h"
#include "ScriptedSide.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr std::uint64_t ticksToLog = 250;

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

// The log at `path`, read as the replay reads it; empty when refused.
std::vector<RecordedMatch> matchesIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    RecordingRead read = readRecording({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())});
    if (!read.recording)
        qWarning("%s", describe(read.fault).c_str());
    return read.recording ? std::move(read.recording->matches) : std::vector<RecordedMatch>{};
}

std::vector<TickInputs> inputsOf(const RecordedMatch& match) {
    std::vector<TickInputs> ticks;
    for (const RecordedRun& run : match.runs)
        ticks.insert(ticks.end(), run.ticks, run.record.inputs);
    return ticks;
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
        const std::vector<RecordedMatch> host = matchesIn(hostPath);
        const std::vector<RecordedMatch> guest = matchesIn(guestPath);
        QCOMPARE(host.size(), 1u);
        QCOMPARE(guest.size(), 1u);
        QCOMPARE(host[0].place, MatchPlace::Host);
        QCOMPARE(guest[0].place, MatchPlace::Guest);
        QVERIFY(host[0].config == (MatchConfig{.seed = 99, .width = 360, .height = 260}));
        QVERIFY(guest[0].config == host[0].config);
        QVERIFY(host[0].end && guest[0].end && !host[0].desync && !guest[0].desync);

        // Ticks from 0, none left out; where both logged a tick, the very same inputs, and the
        // same hash every second.
        const std::vector<TickInputs> hostTicks = inputsOf(host[0]);
        const std::vector<TickInputs> guestTicks = inputsOf(guest[0]);
        const std::size_t ticks = std::min(hostTicks.size(), guestTicks.size());
        QVERIFY(ticks >= ticksToLog);
        QVERIFY(std::equal(hostTicks.begin(), hostTicks.begin() + static_cast<qsizetype>(ticks),
                           guestTicks.begin()));
        QVERIFY(host[0].hashes.size() >= 2);
        for (std::size_t i = 0; i < std::min(host[0].hashes.size(), guest[0].hashes.size()); ++i)
            QVERIFY(host[0].hashes[i] == guest[0].hashes[i]);
        // The made-up players pressed keys, each its own: both sides' inputs are logged, in their
        // places.
        QVERIFY(std::ranges::any_of(hostTicks, [](const TickInputs& tick) {
            return tick.left.upHeld || tick.left.downHeld;
        }));
        QVERIFY(std::ranges::any_of(
            hostTicks, [](const TickInputs& tick) { return tick.left != tick.right; }));

        // Each log replays to its end, every hash in it equal to the replay's.
        for (const RecordedMatch& log : {host[0], guest[0]}) {
            ReplaySession replay(log);
            for (std::size_t t = 0; t < log.ticks() && replay.wantsTicks(); ++t)
                replay.runTick();
            QVERIFY(replay.finished());
            QVERIFY(!replay.parting());
        }
    }

    void aDesyncIsKeptWithItsTickAndHashes_data() {
        QTest::addColumn<bool>("foundHere");
        QTest::newRow("found here") << true;
        QTest::newRow("told by the other side") << false;
    }
    void aDesyncIsKeptWithItsTickAndHashes() {
        QFETCH(bool, foundHere);
        QTemporaryDir dir;
        const QString path = dir.filePath("desync.log");
        const Desync desync = foundHere ? Desync{.tick = 1234,
                                                 .agreedTicks = 1200,
                                                 .foundHere = true,
                                                 .localHash = 0xdeadbeef,
                                                 .remoteHash = 0x0123456789abcdef}
                                        : Desync{.tick = 1234};
        {
            DesyncLog log;
            QVERIFY(log.open(path, PeerRole::Guest, MatchConfig{}));
            for (std::uint64_t tick = 0; tick < 1240; ++tick)
                log.confirmed(tick, {}, tick);
            log.desync(desync);
        }
        const std::vector<RecordedMatch> matches = matchesIn(path);
        QCOMPARE(matches.size(), 1u);
        QCOMPARE(matches[0].ticks(), 1240u);
        QVERIFY(matches[0].end);
        QVERIFY(matches[0].desync == (RecordedDesync{.tick = 1234,
                                                     .agreedTicks = foundHere ? 1200u : 0u,
                                                     .foundHere = foundHere,
                                                     .localHash = desync.localHash,
                                                     .remoteHash = desync.remoteHash}));
    }

    // A host plays one guest after another: each match follows the one before in its log, and a
    // greeting whose match never ran a tick leaves nothing.
    void aHostsMatchesFollowEachOther() {
        QTemporaryDir dir;
        const QString path = dir.filePath("host.log");
        {
            DesyncLog log;
            QVERIFY(log.open(path, PeerRole::Host, MatchConfig{.seed = 1}));
            for (std::uint64_t tick = 0; tick < 150; ++tick)
                log.confirmed(tick, {}, tick);
            QVERIFY(log.open(path, PeerRole::Host, MatchConfig{.seed = 2}));
            QVERIFY(log.open(path, PeerRole::Host, MatchConfig{.seed = 3}));
            for (std::uint64_t tick = 0; tick < 20; ++tick)
                log.confirmed(tick, {}, tick);
        }
        const std::vector<RecordedMatch> matches = matchesIn(path);
        QCOMPARE(matches.size(), 2u);
        QCOMPARE(matches[0].config.seed, 1u);
        QCOMPARE(matches[0].ticks(), 150u);
        QCOMPARE(matches[1].config.seed, 3u);
        QCOMPARE(matches[1].ticks(), 20u);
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
