// A replay of a recorded match runs the same match, tick for tick, at 10 ms a tick; a recording
// whose hash or input was changed is said to part at the tick whose hash differs, and the replay
// stops there; Pause and End act on the replay, the rest of the menu and the pointer on nothing.
#include "MatchSnapshot.h"
#include "RecordingReader.h"
#include "RecordingWriter.h"
#include "ReplaySession.h"
#include "ScriptedMatch.h"

#include <QTest>

namespace {

constexpr std::size_t playedTicks = 1234;

// What a recording may hold otherwise than the match played.
enum class Change { None, StateHash, Input, DesyncHash };

// `played` as a host records it, with one change at tick `at` (a desync's there), read back.
RecordedMatch recorded(const ScriptedMatch& played, Change change, std::size_t at) {
    std::vector<std::uint8_t> file;
    RecordingWriter writer([&](std::span<const std::uint8_t> bytes) {
        file.insert(file.end(), bytes.begin(), bytes.end());
    });
    writer.beginMatch(MatchPlace::Host, played.config);
    std::uint64_t chain = 0;
    std::uint64_t chainAtDesync = 0;
    for (std::size_t t = 0; t < played.records.size(); ++t) {
        TickRecord record = played.records[t];
        std::uint64_t hash = played.stateHashes[t];
        if (t == at && change == Change::StateHash)
            hash ^= 1;
        // The pointer's count is part of the match: a count unlike the last one moves it.
        if (t == at && change == Change::Input)
            ++record.inputs.right.pointerMoves;
        writer.append(record, hash);
        chain = chainedHash(chain, hash);
        if (t == at)
            chainAtDesync = chain;
    }
    if (change == Change::DesyncHash)
        writer.desync({.tick = static_cast<std::uint32_t>(at),
                       .foundHere = true,
                       .localHash = chainAtDesync ^ 1,
                       .remoteHash = chainAtDesync});
    writer.endMatch();
    RecordingRead read = readRecording(file);
    return read.recording ? read.recording->matches.at(0) : RecordedMatch{};
}

// Runs the replay as far as it goes, a bounded number of ticks.
std::size_t runAll(ReplaySession& replay) {
    std::size_t ran = 0;
    while (replay.wantsTicks() && ran <= playedTicks) {
        replay.runTick();
        ++ran;
    }
    return ran;
}

} // namespace

Q_DECLARE_METATYPE(Change)

class ReplaySessionTest : public QObject {
    Q_OBJECT

private slots:
    // Keys, pointers, computer players, commands, new seeds and resizes: the replay's state equals
    // the played match's after every tick, and the view is that tick's.
    void aReplayRunsTheMatchPlayed() {
        const ScriptedMatch played = playScriptedMatch(5, playedTicks);
        ReplaySession replay(recorded(played, Change::None, 0));
        QCOMPARE(replay.recorded().ticks(), playedTicks);
        QCOMPARE(replay.confirmed().ticks, 0u);
        for (std::size_t t = 0; t < playedTicks; ++t) {
            QVERIFY(replay.wantsTicks());
            QCOMPARE(replay.runTick(), 10000u);
            QCOMPARE(snapshotHash(replay.newest().snapshot()), played.stateHashes[t]);
            QCOMPARE(replay.confirmed().ticks, t + 1);
        }
        QVERIFY(replay.finished());
        QVERIFY(!replay.wantsTicks());
        QVERIFY(!replay.parting());
        const MatchSnapshot last = replay.newest().snapshot();
        QVERIFY(replay.confirmed().gameStopped == last.game.GameStopped &&
                replay.confirmed().score1 == last.game.Score1 &&
                replay.confirmed().pauseChecked == last.clock.pauseChecked);
        // A tick asked for after the last runs nothing.
        replay.runTick();
        QCOMPARE(replay.confirmed().ticks, playedTicks);
    }

    void aChangedRecordingPartsAtItsNextHash_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("agreedTicks");
        QTest::newRow("a wrong hash at a second's first tick")
            << Change::StateHash << 300 << 399 << 300;
        QTest::newRow("a wrong hash at a second's last tick")
            << Change::StateHash << 399 << 399 << 300;
        QTest::newRow("a wrong hash in the last second")
            << Change::StateHash << 1210 << 1233 << 1200;
        QTest::newRow("a wrong input") << Change::Input << 150 << 199 << 100;
        QTest::newRow("a wrong desync hash") << Change::DesyncHash << 777 << 777 << 700;
    }
    void aChangedRecordingPartsAtItsNextHash() {
        QFETCH(Change, change);
        QFETCH(int, at);
        QFETCH(int, tick);
        QFETCH(int, agreedTicks);
        const ScriptedMatch played = playScriptedMatch(6, playedTicks);
        ReplaySession replay(recorded(played, change, static_cast<std::size_t>(at)));
        QCOMPARE(replay.recorded().ticks(), playedTicks);
        QCOMPARE(runAll(replay), static_cast<std::size_t>(tick + 1));
        QVERIFY(replay.parting());
        QCOMPARE(replay.parting()->tick, static_cast<std::uint64_t>(tick));
        QCOMPARE(replay.parting()->agreedTicks, static_cast<std::uint64_t>(agreedTicks));
        QVERIFY(replay.parting()->recordedHash != replay.parting()->replayedHash);
        QCOMPARE(replay.finished(), static_cast<std::size_t>(tick + 1) == playedTicks);
        QVERIFY(!replay.wantsTicks());
        replay.runTick();
        QCOMPARE(replay.confirmed().ticks, static_cast<std::uint64_t>(tick + 1));
    }

    // Pause stops the replay and starts it again; End ends it; New, Settings and the pointer
    // change nothing of the match replayed.
    void theMenuActsOnTheReplay() {
        const ScriptedMatch played = playScriptedMatch(7, playedTicks);
        ReplaySession replay(recorded(played, Change::None, 0));
        for (int t = 0; t < 10; ++t)
            replay.runTick();
        replay.give(MatchCommand::Pause);
        QVERIFY(replay.paused() && !replay.wantsTicks());
        QCOMPARE(replay.runTick(), 10000u);
        QCOMPARE(replay.confirmed().ticks, 10u);
        replay.give(MatchCommand::Pause);
        QVERIFY(!replay.paused() && replay.wantsTicks());
        replay.give(MatchCommand::New);
        replay.give(MatchCommand::Settings);
        replay.pointerMoved(123);
        for (std::size_t t = 10; t < 500; ++t) {
            replay.runTick();
            QCOMPARE(snapshotHash(replay.newest().snapshot()), played.stateHashes[t]);
        }
        replay.give(MatchCommand::End);
        QVERIFY(replay.ended() && !replay.wantsTicks());
        replay.runTick();
        replay.give(MatchCommand::Pause);
        replay.give(MatchCommand::Pause);
        QVERIFY(!replay.wantsTicks());
        QCOMPARE(replay.confirmed().ticks, 500u);
        QVERIFY(!replay.parting());
    }
};

QTEST_APPLESS_MAIN(ReplaySessionTest)
#include "test_replay_session.moc"
