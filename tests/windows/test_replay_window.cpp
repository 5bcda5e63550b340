// --replay in the main window: a recording plays at its own pace at its own field, Pause pauses
// it, and the notice line says which match plays, where a replay parts from its recording, and
// when it is over.
#include "GameFixture.h"
#include "PlayField.h"
#include "RecordingReader.h"
#include "RecordingWriter.h"
#include "ReplayPlay.h"
#include "ScriptedMatch.h"

#include <QTest>

namespace {

constexpr int replayMs = 10000;

// Two scripted matches as --record writes them.
Recording recorded() {
    std::vector<std::uint8_t> bytes;
    RecordingWriter writer([&](std::span<const std::uint8_t> written) {
        bytes.insert(bytes.end(), written.begin(), written.end());
    });
    for (std::uint64_t seed : {5, 6}) {
        const ScriptedMatch match = playScriptedMatch(seed, 250);
        writer.beginMatch(MatchPlace::ThisMachine, match.config);
        for (std::size_t t = 0; t < match.records.size(); ++t)
            writer.append(match.records[t], match.stateHashes[t]);
    }
    writer.endMatch();
    return *readRecording(bytes).recording;
}

QString notice(GameFixture& f) {
    return f.form1.field().notice();
}

} // namespace

class ReplayWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aRecordingPlaysToItsEnd() {
        GameFixture f;
        f.form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form1));
        const Recording recording = recorded();
        const RecordedMatch& last = recording.matches.back();
        ReplayPlay replay(recording, f.form1);
        replay.start();
        QCOMPARE(notice(f), QStringLiteral("Повтор записи: партия 1 из 2."));
        QTRY_COMPARE_WITH_TIMEOUT(notice(f), QStringLiteral("Повтор записи: партия 2 из 2."),
                                  replayMs);
        QTRY_COMPARE_WITH_TIMEOUT(notice(f), QStringLiteral("Повтор окончен."), replayMs);
        // The window took the field the match had at its end, and shows where the match ended.
        Match played(last.config);
        for (const RecordedRun& run : last.runs)
            for (std::uint32_t i = 0; i < run.ticks; ++i)
                played.runRecordedTick(run.record);
        QTRY_COMPARE(f.form1.outerWidth(), played.game().window.outerWidth());
        QTRY_COMPARE(f.form1.outerHeight(), played.game().window.outerHeight());
        QCOMPARE(f.gameState(), played.state());
        QTRY_COMPARE(f.form1.field().m().rect().topLeft(),
                     QPoint(played.state().BallX, played.state().BallY));
        // No key is read for a replay.
        QVERIFY(!f.form1.plays().on());
    }

    void pauseHoldsTheReplay() {
        GameFixture f;
        ReplayPlay replay(recorded(), f.form1);
        replay.start();
        QTest::qWait(300);
        f.form1.N3Click();
        QTRY_COMPARE(notice(f), QStringLiteral("Повтор записи: партия 1 из 2, пауза."));
        const GameState held = f.gameState();
        QTest::qWait(200);
        QCOMPARE(f.gameState(), held);
        f.form1.N3Click();
        QTRY_VERIFY(f.gameState() != held);
        f.form1.N9Click();
        QTRY_COMPARE(notice(f), QStringLiteral("Повтор окончен."));
    }

    void aWrongHashIsSaidToPartAtItsTick() {
        GameFixture f;
        Recording recording = recorded();
        recording.matches.front().hashes.at(1).hash ^= 1;
        ReplayPlay replay(recording, f.form1);
        replay.start();
        QTRY_COMPARE_WITH_TIMEOUT(
            notice(f),
            QStringLiteral("Повтор разошёлся с записью на такте 199: до такта 100 всё совпадало."),
            replayMs);
        // It stops there: the next match does not begin.
        QTest::qWait(300);
        QVERIFY(notice(f).contains(QStringLiteral("такте 199")));
    }
};

QTEST_MAIN(ReplayWindowTest)
#include "test_replay_window.moc"
