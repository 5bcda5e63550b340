// The game commands: creation, New, Pause, End, Exit, the three game states and the serve geometry.
#include "ChangeRecorder.h"
#include "CommandRunRows.h"
#include "RulesFixture.h"

#include <QTest>
#include <functional>
#include <map>
#include <vector>

namespace {

// Runs the game commands against a simulated window, keyboard and game, and checks the result in
// two ways. Fixture::observed() folds the three timers, the pause mark, the border and GameStopped
// into one State, with Inconsistent for a mix that fits none of the others, so a command that
// updates just part of them fails. Listeners record the play and key-read reports as lists of
// changes. The remaining tests set fields to marked values, issue a command and compare what it
// reset with what it left alone.
enum class State { Stopped, Running, Paused, Inconsistent };

struct Fixture : CreatedGame {
    // The state the window and the game flags show together.
    State observed() const {
        const bool timersOn = window.timerEnabled(GameTimer::T1);
        // T1 stands for all three timers from here on, so T2 and T3 must agree with it first; a
        // half-switched set is no valid state.
        if (window.timerEnabled(GameTimer::T2) != timersOn ||
            window.timerEnabled(GameTimer::T3) != timersOn)
            return State::Inconsistent;
        const bool checked = window.pauseChecked();
        // GameStopped decides which border is right: Sizeable when stopped, Single while a game is
        // running or paused.
        if (s.GameStopped) {
            const bool stopped =
                !timersOn && !checked && window.borderStyle() == BorderStyle::Sizeable;
            return stopped ? State::Stopped : State::Inconsistent;
        }
        if (window.borderStyle() != BorderStyle::Single)
            return State::Inconsistent;
        // With a game on, timers and mark must be opposite: timers on and no mark is Running,
        // timers off and a mark is Paused. Both on or both off falls through to Inconsistent.
        if (timersOn != checked)
            return timersOn ? State::Running : State::Paused;
        return State::Inconsistent;
    }
};

} // namespace

// Lets State be a column type in stateTable_data. It stands outside the anonymous namespace
// because the macro specializes a Qt template, and ahead of the class that uses it.
Q_DECLARE_METATYPE(State)

class GameCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void defaultsBeforeCreation() {
        const GameState state;
        QCOMPARE(state.PaddleSpeed, 3);
        QCOMPARE(state.BallStep, 1);
        QVERIFY(state.LeftHitArmed && state.RightHitArmed);
        QVERIFY(state.AI1Idle && state.AI2Idle);
        QCOMPARE(state.Key1Up, 30);
        QCOMPARE(state.Key1Down, 44);
        QCOMPARE(state.Key2Up, 200);
        QCOMPARE(state.Key2Down, 208);
        // A bare state is not stopped; it becomes so during creation, as the next test checks.
        QVERIFY(!state.GameStopped);
        QCOMPARE(state.BallX, 0);
        QCOMPARE(state.Paddle1Y, 0);
        QCOMPARE(state.Score1, 0);
        QVERIFY(!state.AI1Sampled && !state.AI2Sampled);
        // Checked at compile time: 8 bytes for a score, 4 for a position, 1 for the ball's step. A
        // changed field type stops the build here.
        static_assert(sizeof(state.Score1) == 8 && sizeof(state.BallX) == 4 &&
                      sizeof(state.BallStep) == 1);
    }

    void creationOpensAndDrainsTheKeyboardThenStops() {
        Fixture f;
        // The whole list is compared, so an extra, absent or reordered call fails, not just a
        // wrong one.
        const std::vector<std::string> expected{
            "DirectInput8Create", "CreateDevice", "SetDataFormat", "SetCooperativeLevel",
            "SetBufferSize",      "Acquire",      "GetDeviceData"};
        QCOMPARE(f.input.calls, expected);
        QVERIFY(f.s.GameStopped);
        QCOMPARE(f.observed(), State::Stopped);
    }

    void creationWithoutKeyboardStillStops() {
        // A null input leaves the game without a keyboard device, yet creation must still run on
        // to the stopped state.
        SimulatedGame sim(nullptr);
        QVERIFY(sim.state.GameStopped);
        QVERIFY(!sim.keyboard.KeyboardDevice);
    }

    // Each row: a sequence of commands from creation, and the state it must leave.
    void stateTable_data() {
        QTest::addColumn<QString>("commands");
        QTest::addColumn<State>("expected");
        // An empty string runs no command, so this row sees what creation alone leaves.
        QTest::newRow("created") << "" << State::Stopped;
        // Pause must not set the mark here: a mark on a stopped game would be observed as
        // Inconsistent.
        QTest::newRow("pause when stopped") << "P" << State::Stopped;
        QTest::newRow("new") << "N" << State::Running;
        QTest::newRow("pause") << "NP" << State::Paused;
        QTest::newRow("resume") << "NPP" << State::Running;
        // New has to clear the mark as well as start the timers, or the two would both be on and
        // the state Inconsistent.
        QTest::newRow("new while paused") << "NPN" << State::Running;
        QTest::newRow("end while running") << "NE" << State::Stopped;
        QTest::newRow("end while paused") << "NPE" << State::Stopped;
        QTest::newRow("pause after end") << "NPEP" << State::Stopped;
        QTest::newRow("end when stopped") << "E" << State::Stopped;
        QTest::newRow("new after end") << "NEN" << State::Running;
    }
    void stateTable() {
        QFETCH(QString, commands);
        QFETCH(State, expected);
        Fixture f;
        for (QChar command : commands) {
            // Letters other than N and P end up as End, so rows may use just N, P and E.
            if (command == u'N')
                f.game.New();
            else if (command == u'P')
                f.game.Pause();
            else
                f.game.End();
        }
        QCOMPARE(f.observed(), expected);
    }

    // Whether a game runs is the game's own report, and the key reads follow it; a key capture
    // reads keys but is no game, so the screen may blank while it waits. Steps: N New, P Pause,
    // E End, X Exit, C the main window closed by the desktop, [ and ] a key capture's start and
    // end. Each column lists what its listener heard after the state it was told on joining.
    void playReportAndKeyReadsFollowTheCommands_data() {
        // Has to come first: no column is added in this function, and the rows below stream a step
        // string and two change lists into columns that must already exist.
        addCommandRunRows();
        using Changes = std::vector<int>;
        QTest::newRow("New while paused") << "NPN" << Changes{1, 0, 1} << Changes{1, 0, 1};
        QTest::newRow("Pause after End") << "NEP" << Changes{1, 0} << Changes{1, 0};
        QTest::newRow("Exit during a game") << "NX" << Changes{1, 0} << Changes{1, 0};
        // Pause has already reported 0, so Exit adds nothing to either list.
        QTest::newRow("Exit while paused") << "NPX" << Changes{1, 0} << Changes{1, 0};
        QTest::newRow("closed during a game") << "NC" << Changes{1, 0} << Changes{1, 0};
        QTest::newRow("a capture") << "[]" << Changes{} << Changes{1, 0};
        // Key reads go 1 at N, 0 at P, 1 again at [ and 0 at ], while the play report stays silent
        // during the capture.
        QTest::newRow("a capture while paused") << "NP[]" << Changes{1, 0} << Changes{1, 0, 1, 0};
        // Reads are already on when the capture starts and the game still needs them when it ends,
        // so neither bracket is reported.
        QTest::newRow("a capture during a game") << "N[]" << Changes{1} << Changes{1};
        // The capture turns the reads on; New finds them on, and the closing bracket leaves them
        // on for the game.
        QTest::newRow("New during a capture") << "[N]" << Changes{1} << Changes{1};
        QTest::newRow("End during a capture") << "N[E]" << Changes{1, 0} << Changes{1, 0};
        QTest::newRow("nested captures") << "[[]]" << Changes{} << Changes{1, 0};
    }
    void playReportAndKeyReadsFollowTheCommands() {
        QFETCH(QString, steps);
        SimulatedGame sim;
        ChangeRecorder playing;
        ChangeRecorder keyReads;
        sim.game.plays().addListener(playing);
        sim.keyReads.addListener(keyReads);
        QCOMPARE(playing.changes, std::vector<int>{0});
        QCOMPARE(keyReads.changes, std::vector<int>{0});
        // Drops the 0 each listener was given on joining, so the rows list only what the steps
        // cause.
        playing.changes.clear();
        keyReads.changes.clear();
        const std::map<char16_t, std::function<void()>> actions{
            {u'N', [&] { sim.game.New(); }},
            {u'P', [&] { sim.game.Pause(); }},
            {u'E', [&] { sim.game.End(); }},
            {u'X', [&] { sim.game.Exit(); }},
            {u'C',
             [&] {
                 // The window is already closed when the game is told, so FormClose must cope with
                 // that order.
                 sim.window.closeMainWindow();
                 sim.game.FormClose();
             }},
            {u'[', [&] { sim.keyReads.captureStarted(); }},
            {u']', [&] { sim.keyReads.captureEnded(); }},
        };
        // at() throws for a letter that has no action, so a mistyped step cannot pass unnoticed.
        for (QChar step : steps)
            actions.at(step.unicode())();
        QTEST(playing.changes, "playing");
        QTEST(keyReads.changes, "keyReads");
        // The closed() term makes a closed window count as not playing, whatever its timers still
        // say.
        QCOMPARE(sim.game.plays().on(),
                 sim.window.timerEnabled(GameTimer::T1) && !sim.window.closed());
    }

    void newServesForTheCurrentSize_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("ballX");
        QTest::addColumn<int>("ballY");
        QTest::addColumn<int>("paddleY");
        // The rows fit (width - 17) / 2 for the ball's X, (height - 60) / 2 for its Y and (height
        // - 95) / 2 for the paddles: 725 / 2 = 362, 438 / 2 = 219, 403 / 2 = 201.
        QTest::newRow("design size") << 742 << 498 << 362 << 219 << 201;
        QTest::newRow("odd width") << 743 << 498 << 363 << 219 << 201;
        QTest::newRow("odd height") << 742 << 499 << 362 << 219 << 202;
        // Division truncates toward zero: -5 / 2 is -2.
        QTest::newRow("low window") << 742 << 90 << 362 << 15 << -2;
        // Nothing is clamped at zero: -7 / 2 is -3, -50 / 2 is -25 and -85 / 2 is -42.
        QTest::newRow("tiny window") << 10 << 10 << -3 << -25 << -42;
    }
    void newServesForTheCurrentSize() {
        QFETCH(int, width);
        QFETCH(int, height);
        Fixture f;
        f.window.resize(width, height);
        // Scores, step, hit flags and intervals are moved off their starting values first;
        // otherwise a New that reset nothing could pass.
        f.s.Score1 = 7;
        f.s.Score2 = 9;
        f.s.BallStep = 12;
        f.s.LeftHitArmed = false;
        f.s.RightHitArmed = false;
        f.window.setTimerInterval(GameTimer::T2, 3);
        f.window.setTimerInterval(GameTimer::T3, 17);
        f.game.New();
        QTEST(f.s.BallX, "ballX");
        QTEST(f.s.BallY, "ballY");
        QTEST(f.s.Paddle1Y, "paddleY");
        QTEST(f.s.Paddle2Y, "paddleY");
        QCOMPARE(f.s.Score1, 0);
        QCOMPARE(f.s.Score2, 0);
        QCOMPARE(f.s.BallStep, 1);
        QCOMPARE(f.window.timerInterval(GameTimer::T2), 25u);
        QCOMPARE(f.window.timerInterval(GameTimer::T3), 25u);
        // T1 was not altered above, so this checks that New leaves it at 1 while setting the other
        // two to 25.
        QCOMPARE(f.window.timerInterval(GameTimer::T1), 1u);
        QVERIFY(f.s.LeftHitArmed && f.s.RightHitArmed);
    }

    void newKeepsDirectionsSettingsAndAimState() {
        Fixture f;
        f.s.BallLeft = true;
        f.s.BallUp = true;
        // 40 here and the false AI2Idle below differ from the defaults 3 and true, so a New that
        // replaced the whole state with a fresh one would fail.
        f.s.PaddleSpeed = 40;
        f.s.AI2Idle = false;
        f.s.AI2Sampled = true;
        f.s.AI2TargetY = 123;
        f.s.AI1Steps = 4;
        f.game.New();
        QVERIFY(f.s.BallLeft && f.s.BallUp);
        QCOMPARE(f.s.PaddleSpeed, 40);
        QVERIFY(!f.s.AI2Idle && f.s.AI2Sampled);
        QCOMPARE(f.s.AI2TargetY, 123);
        QCOMPARE(f.s.AI1Steps, 4);
        // New leaves the score captions for the next control tick to rewrite.
        QCOMPARE(f.window.scoreCaption(ScoreItem::N13), std::string("1 игрок"));
    }

    void endKeepsScoresPositionsAndCaptions() {
        Fixture f;
        f.game.New();
        f.s.Score1 = 5;
        f.s.Score2 = 11;
        f.s.BallX = 100;
        f.s.Paddle2Y = 33;
        f.s.BallStep = 4;
        // 9 and 13 differ from the 25 that New sets, so an End that restored the serve intervals
        // would show.
        f.window.setTimerInterval(GameTimer::T2, 9);
        f.window.setTimerInterval(GameTimer::T3, 13);
        // Written directly because no control tick runs in this test to bring the captions up to
        // the scores.
        f.window.showScore(ScoreItem::N13, 5);
        f.window.showScore(ScoreItem::N14, 11);
        f.game.End();
        QCOMPARE(f.s.Score1, 5);
        QCOMPARE(f.s.Score2, 11);
        QCOMPARE(f.s.BallX, 100);
        QCOMPARE(f.s.Paddle2Y, 33);
        QCOMPARE(f.s.BallStep, 4);
        QCOMPARE(f.window.timerInterval(GameTimer::T2), 9u);
        QCOMPARE(f.window.timerInterval(GameTimer::T3), 13u);
        QCOMPARE(f.window.scoreCaption(ScoreItem::N13), std::string("1 игрок:5"));
        QCOMPARE(f.window.scoreCaption(ScoreItem::N14), std::string("2 игрок:11"));
    }

    // Pausing and resuming switch the three game timers and the mark; the game state, the
    // intervals, the border and the captions stay as they were.
    void pauseChangesNothingButTimersAndMark() {
        Fixture f;
        f.game.New();
        // Lets the game run on from the serve, so the comparison is made on a game in progress.
        f.window.advance(300);
        f.window.setTimerInterval(GameTimer::T2, 9);
        f.window.setTimerInterval(GameTimer::T3, 13);
        // Copied after the last advance: no simulated time passes from here on, so a difference
        // can come only from Pause.
        const GameState before = f.s;
        const std::string caption1 = f.window.scoreCaption(ScoreItem::N13);
        const std::string caption2 = f.window.scoreCaption(ScoreItem::N14);
        // The first pass pauses and the second resumes. Both are compared with the same copy, so a
        // change made by one and kept by the other still shows.
        for (State expected : {State::Paused, State::Running}) {
            f.game.Pause();
            QCOMPARE(f.observed(), expected);
            QVERIFY(f.s == before);
            QCOMPARE(f.window.timerInterval(GameTimer::T1), 1u);
            QCOMPARE(f.window.timerInterval(GameTimer::T2), 9u);
            QCOMPARE(f.window.timerInterval(GameTimer::T3), 13u);
            QCOMPARE(f.window.scoreCaption(ScoreItem::N13), caption1);
            QCOMPARE(f.window.scoreCaption(ScoreItem::N14), caption2);
        }
    }

    void exitClosesTheMainWindow() {
        Fixture f;
        // No game was started, so Exit must close the window from the stopped state too.
        f.game.Exit();
        QVERIFY(f.window.closed());
    }
};

// Supplies a main() that creates no application object. The .moc include below is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(GameCommandsTest)
#include "test_game_commands.moc"
