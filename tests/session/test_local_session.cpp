// A game on this machine through the one engine: every rule holds at every tick, and the ticks as
// recorded (inputs, the field's size, the seeds of New) play the same match again, hash for hash.
#include "FakeDirectInput.h"
#include "LocalSession.h"
#include "RecordingReader.h"
#include "RecordingWriter.h"
#include "ReplaySession.h"
#include "RulesChecker.h"
#include "cdkeyboard.h"

#include <QTest>

#include <vector>

namespace {

// A person's game: the field resized between games and maximised during one, keys held for a
// while as a person holds them, the pointer moving, a pause, the settings changed, two games.
class Player {
public:
    Player(bool computers, std::uint8_t speedMode) {
        settings.AI1Enabled = computers;
        settings.AI2Enabled = computers;
        settings.AI1Level = HardLevel;
        settings.AI2Level = WeakLevel;
        settings.Mouse2 = !computers;
        settings.BallSpeedMode = speedMode;
    }

    void play() {
        session.setChecks(
            [this](GameTimer timer) { checker.afterTick(timer); },
            [this](MatchCommand command) { checker.afterEvent(command == MatchCommand::New); });
        writer.beginMatch(MatchPlace::ThisMachine, session.startConfig());
        session.setTickObserver([this](const TickRecord& tick, const Match& after) {
            writer.append(tick, snapshotHash(after.snapshot()));
            records.push_back(tick);
            chain = chainedHash(chain, snapshotHash(after.snapshot()));
            hashes.push_back(chain);
            points = std::max(points, after.state().Score1 + after.state().Score2);
        });
        field = {600, 400};
        command(MatchCommand::New);
        ticks(300);
        field = {1000, 700};
        ticks(200);
        field = {600, 400};
        ticks(200);
        command(MatchCommand::Pause);
        command(MatchCommand::Pause);
        ticks(100);
        // The settings dialog closes: End with the settings it leaves.
        settings.PaddleSpeed = 7;
        settings.BallSpeedMode = (settings.BallSpeedMode + 1) % 3;
        command(MatchCommand::End);
        command(MatchCommand::Settings);
        field = {500, 300};
        command(MatchCommand::New);
        ticks(1500);
        command(MatchCommand::End);
        writer.endMatch();
    }

    GameState settings;
    FakeDirectInput input;
    cdkeyboard keyboard{&input};
    FieldSize field{designOuterWidth, designOuterHeight};
    std::uint64_t seeds = 11;
    LocalSession session{{.settings = settings,
                          .keyboard = keyboard,
                          .fieldSize = [this] { return field; },
                          .drawSeed = [this] { return seeds++ * 0x9E3779B97F4A7C15ULL; }},
                         [](bool) {}};
    RulesChecker checker{session.newest().game()};
    std::vector<TickRecord> records;
    std::vector<std::uint64_t> hashes;
    std::uint64_t chain = 0;
    // The game as the recording file holds it.
    std::vector<std::uint8_t> file;
    RecordingWriter writer{[this](std::span<const std::uint8_t> bytes) {
        file.insert(file.end(), bytes.begin(), bytes.end());
    }};
    // The most points a game had.
    std::int64_t points = 0;

private:
    // A command, and the ticks the pacer runs for it until the game rests.
    void command(MatchCommand command) {
        session.give(command);
        for (int i = 0; i < 4 && session.wantsTicks(); ++i)
            tick();
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            tick();
    }
    void tick() {
        const std::size_t t = records.size();
        // Keys held 150 to 250 ms at a time, the pointer moving now and then.
        if (t % 40 == 0)
            input.hold(settings.Key1Up);
        if (t % 40 == 15 + t % 7)
            input.release(settings.Key1Up);
        if (t % 55 == 20)
            input.hold(settings.Key2Down);
        if (t % 55 == 45)
            input.release(settings.Key2Down);
        if (t % 9 == 0)
            session.pointerMoved(static_cast<std::int32_t>(t * 37 % 500) - 40);
        session.runTick();
    }
};

} // namespace

class LocalSessionTest : public QObject {
    Q_OBJECT

private slots:
    void aRecordedGamePlaysAgainHashForHash_data() {
        QTest::addColumn<bool>("computers");
        QTest::addColumn<int>("speedMode");
        for (const ChoiceNames& mode : speedModeNames) {
            const auto index = static_cast<int>(&mode - speedModeNames.data());
            QTest::addRow("computer players, %s", mode.name) << true << index;
            QTest::addRow("keys and the mouse, %s", mode.name) << false << index;
        }
    }
    void aRecordedGamePlaysAgainHashForHash() {
        QFETCH(bool, computers);
        QFETCH(int, speedMode);
        Player player(computers, static_cast<std::uint8_t>(speedMode));
        player.play();
        QVERIFY2(player.checker.broken().empty(), player.checker.broken().c_str());
        // The game was played: points were scored, and the field took every size.
        QVERIFY(player.points > 0);
        QCOMPARE(player.session.newest().game().window.outerWidth(), 500);

        Match replay(player.session.startConfig());
        std::uint64_t chain = 0;
        for (std::size_t t = 0; t < player.records.size(); ++t) {
            replay.runRecordedTick(player.records[t]);
            chain = chainedHash(chain, snapshotHash(replay.snapshot()));
            QVERIFY2(chain == player.hashes[t], qPrintable(QStringLiteral("tick %1").arg(t)));
        }
        QCOMPARE(replay.state(), player.session.newest().state());

        // The same through the recording's file and the replay session, which checks the hashes.
        const RecordingRead read = readRecording(player.file);
        QVERIFY2(read.recording, describe(read.fault).c_str());
        QCOMPARE(read.recording->matches.size(), 1u);
        ReplaySession replayed(read.recording->matches.front());
        while (replayed.wantsTicks())
            replayed.runTick();
        QVERIFY(replayed.finished());
        QVERIFY(!replayed.parting());
        QCOMPARE(replayed.newest().state(), player.session.newest().state());
    }

    // A command given after the pointer moved waits a tick, so that the move is applied first: a
    // move while paused is lost, as the game ignores it, and the paddle stays where it was.
    void aMoveBeforeACommandGoesFirst() {
        Player player(false, RandomSpeed);
        player.settings.Mouse1 = true;
        LocalSession& session = player.session;
        session.give(MatchCommand::New);
        session.runTick();
        session.give(MatchCommand::Pause);
        session.runTick();
        const std::int32_t pausedAt = session.newest().state().Paddle1Y;
        session.pointerMoved(300);
        session.give(MatchCommand::Pause);
        session.runTick();
        QVERIFY(session.confirmed().pauseChecked);
        session.runTick();
        QVERIFY(!session.confirmed().pauseChecked);
        QCOMPARE(session.newest().state().Paddle1Y, pausedAt);
        session.pointerMoved(300);
        session.runTick();
        QCOMPARE(session.newest().state().Paddle1Y, 300 - 20);
    }
};

QTEST_APPLESS_MAIN(LocalSessionTest)
#include "test_local_session.moc"
