// The commands of one tick: the left side's applies before the right's, and Settings apply only to
// a stopped game; in play they are dropped, counted, and cannot reach the ball's timers.
#include "Match.h"
#include "RulesChecker.h"

#include <QTest>

Q_DECLARE_METATYPE(MatchCommand)

namespace {

// Where the match stands before the tick under test.
enum class Before { Fresh, Running, Paused, Ended };

SideInput commandInput(MatchCommand command, std::uint8_t paddleSpeed, std::uint8_t mode) {
    SideInput input;
    input.command = command;
    if (command == MatchCommand::Settings) {
        input.paddleSpeed = paddleSpeed;
        input.ballSpeedMode = mode;
    }
    return input;
}

void runCommand(Match& match, MatchCommand command) {
    match.runTick({commandInput(command, 0, 0), {}});
}

void bring(Match& match, Before before) {
    if (before == Before::Fresh)
        return;
    runCommand(match, MatchCommand::New);
    for (int t = 0; t < 5; ++t)
        runCommand(match, MatchCommand::None);
    if (before == Before::Paused)
        runCommand(match, MatchCommand::Pause);
    if (before == Before::Ended)
        runCommand(match, MatchCommand::End);
}

} // namespace

Q_DECLARE_METATYPE(Before)

class MatchCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // The left side's Settings carry speed 7 and the rising mode, the right side's speed 9 and the
    // fast rising mode; the match starts at speed 3 in the random mode.
    void commandsOfOneTick_data() {
        using C = MatchCommand;
        QTest::addColumn<Before>("before");
        QTest::addColumn<MatchCommand>("left");
        QTest::addColumn<MatchCommand>("right");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("paddleSpeed");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("refused");
        QTest::newRow("left New, right Pause")
            << Before::Fresh << C::New << C::Pause << true << true << 3 << 0 << 0;
        QTest::newRow("left End, right New")
            << Before::Running << C::End << C::New << true << false << 3 << 0 << 0;
        QTest::newRow("both Settings: the right's hold")
            << Before::Fresh << C::Settings << C::Settings << false << false << 9 << 2 << 0;
        QTest::newRow("left End, right Settings")
            << Before::Running << C::End << C::Settings << false << false << 9 << 2 << 0;
        QTest::newRow("left Settings, right End")
            << Before::Running << C::Settings << C::End << false << false << 3 << 0 << 1;
        QTest::newRow("left New, right Settings")
            << Before::Fresh << C::New << C::Settings << true << false << 3 << 0 << 1;
        QTest::newRow("Settings before any game")
            << Before::Fresh << C::Settings << C::None << false << false << 7 << 1 << 0;
        QTest::newRow("Settings after End")
            << Before::Ended << C::None << C::Settings << false << false << 9 << 2 << 0;
        QTest::newRow("Settings in play")
            << Before::Running << C::Settings << C::None << true << false << 3 << 0 << 1;
        QTest::newRow("Settings in a pause")
            << Before::Paused << C::None << C::Settings << true << true << 3 << 0 << 1;
        QTest::newRow("both Settings in play")
            << Before::Running << C::Settings << C::Settings << true << false << 3 << 0 << 2;
    }
    void commandsOfOneTick() {
        QFETCH(Before, before);
        QFETCH(MatchCommand, left);
        QFETCH(MatchCommand, right);
        Match match(MatchConfig{.paddleSpeed = 3, .ballSpeedMode = RandomSpeed});
        bring(match, before);
        match.runTick(
            {commandInput(left, 7, IncreasingSpeed), commandInput(right, 9, FastIncreasingSpeed)});
        QTEST(!match.state().GameStopped, "running");
        QTEST(match.game().window.pauseChecked(), "paused");
        QTEST(static_cast<int>(match.state().PaddleSpeed), "paddleSpeed");
        QTEST(static_cast<int>(match.state().BallSpeedMode), "mode");
        QTEST(static_cast<int>(match.refusedSettings()), "refused");
        // The count is part of the state a rollback puts back.
        QTEST(static_cast<int>(match.snapshot().refusedSettings), "refused");
    }

    // The random mode leaves T3 at any interval from 1 to 25 ms; the rising mode takes 4 ms off it
    // at each return and would reach 0 from 4 ms (or wrap from 2 or 3). A peer that sends Settings
    // without the End before them cannot bring that about.
    void aSpeedModeNeverChangesInPlay() {
        Match match(MatchConfig{.seed = 3, .width = 300, .height = 200});
        RulesChecker checker(match.game());
        match.setAfterTick([&](GameTimer timer) { checker.afterTick(timer); });
        SideInput computer;
        computer.control = SideControl::Computer;
        computer.computerLevel = HardLevel;
        SideInput starts = computer;
        starts.command = MatchCommand::New;
        match.runTick({starts, computer});

        MatchSnapshot drawn = match.snapshot();
        drawn.clock.timers[static_cast<std::size_t>(GameTimer::T3)].setting.setInterval(4);
        match.restore(drawn);
        checker.afterRestore();
        SideInput settings = commandInput(MatchCommand::Settings, 3, IncreasingSpeed);
        settings.control = SideControl::Computer;
        settings.computerLevel = HardLevel;
        match.runTick({computer, settings});

        std::int32_t ballX = match.state().BallX;
        int ticksTheBallMoved = 0;
        for (int t = 0; t < 3000; ++t) {
            match.runTick({computer, computer});
            ticksTheBallMoved += match.state().BallX != ballX;
            ballX = match.state().BallX;
        }
        QVERIFY2(checker.broken().empty(), checker.broken().c_str());
        QCOMPARE(match.state().BallSpeedMode, RandomSpeed);
        QCOMPARE(match.refusedSettings(), 1u);
        // T3 runs at 10 ms at the fastest, every tick at most.
        QVERIFY2(ticksTheBallMoved > 1000, qPrintable(QString::number(ticksTheBallMoved)));
    }
};

QTEST_APPLESS_MAIN(MatchCommandsTest)
#include "test_match_commands.moc"
