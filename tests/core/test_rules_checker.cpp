// The rules' invariant checker that the whole-match tests and the fuzzer rely on: each rule it
// keeps, broken on purpose in a running game, is reported, and what the rules allow is not.
#include "RulesChecker.h"
#include "SimulatedGame.h"

#include <QTest>

namespace {

// Breaks (or bends) a rule in a game just started, then lets the checker look.
using Breach = void (*)(SimulatedGame& sim, RulesChecker& checker);

} // namespace

// The macro specialises a Qt template, so it stands at global scope, outside the unnamed
// namespace. The test table needs the metatype to store a Breach in a column and fetch it back.
Q_DECLARE_METATYPE(Breach)

class RulesCheckerTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a breach with the exact text the checker must report. The lambdas capture
    // nothing and are cast to Breach because the table takes a cell's type from the value streamed
    // in, and a bare lambda would not match the column.
    void reportsWhatBreaks_data() {
        QTest::addColumn<Breach>("breach");
        QTest::addColumn<QString>("report"); // empty: nothing may be reported
        QTest::newRow("paddle below the field after T1")
            << Breach([](SimulatedGame& sim, RulesChecker& c) {
                   // In a window 498 high, H - 95 is 403, so 404 is one pixel too low. The other
                   // paddle stays at its starting 201.
                   sim.state.Paddle2Y = 404;
                   c.afterTick(GameTimer::T1);
               })
            << "paddles at 201 and 404 after a control tick in a window 498 high";
        QTest::newRow("paddle above the field after T1")
            << Breach([](SimulatedGame& sim, RulesChecker& c) {
                   sim.state.Paddle1Y = -1;
                   c.afterTick(GameTimer::T1);
               })
            << "paddles at -1 and 201 after a control tick in a window 498 high";
        QTest::newRow("low window: paddle not at H - 95")
            << Breach([](SimulatedGame& sim, RulesChecker& c) {
                   // H - 95 is 90 - 95 = -5 here, so paddles at 0 are reported although they touch
                   // the window's top edge.
                   sim.window.resize(742, 90);
                   sim.state.Paddle1Y = sim.state.Paddle2Y = 0;
                   c.afterTick(GameTimer::T1);
               })
            << "paddles at 0 and 0 after a control tick in a window 90 high";
        QTest::newRow("paddles outside the field between control ticks")
            << Breach([](SimulatedGame& sim, RulesChecker& c) {
                   // The same kind of position is reported after T1, but a T3 tick does not look
                   // at the paddles.
                   sim.state.Paddle1Y = -500;
                   c.afterTick(GameTimer::T3);
               })
            << "";
        QTest::newRow("T3 slower than 25 ms") << Breach([](SimulatedGame& sim, RulesChecker& c) {
            // One millisecond over the limit, and seen through afterEvent: intervals are checked
            // outside ticks too.
            sim.window.setTimerInterval(GameTimer::T3, 26);
            c.afterEvent(false);
        }) << "T3 interval is 26 ms";
        QTest::newRow("T2 at 0 ms") << Breach([](SimulatedGame& sim, RulesChecker& c) {
            // T2's interval is reported after a T1 tick, so the check does not depend on which
            // timer fired.
            sim.window.setTimerInterval(GameTimer::T2, 0);
            c.afterTick(GameTimer::T1);
        }) << "T2 interval is 0 ms";
        QTest::newRow("two points in one T3 tick")
            << Breach([](SimulatedGame& sim, RulesChecker& c) {
                   sim.state.Score1 = 2;
                   c.afterTick(GameTimer::T3);
               })
            << "scores went from 0:0 to 2:0 in one T3 tick";
        QTest::newRow("one point in a T3 tick") << Breach([](SimulatedGame& sim, RulesChecker& c) {
            sim.state.Score2 = 1;
            c.afterTick(GameTimer::T3);
        }) << "";
        QTest::newRow("a point in a T2 tick") << Breach([](SimulatedGame& sim, RulesChecker& c) {
            // The same change passes in the row above; only the timer differs, since points belong
            // to T3 ticks.
            sim.state.Score2 = 1;
            c.afterTick(GameTimer::T2);
        }) << "scores went from 0:0 to 0:1 in one T2 tick";
        QTest::newRow("a point to each side where the serve is past the right goal")
            << Breach([](SimulatedGame& sim, RulesChecker& c) {
                   // A width of 31 is the last at which one tick may score for both sides; the
                   // next row takes 32 and the same scores are reported.
                   sim.window.resize(31, 498);
                   sim.state.Score1 = sim.state.Score2 = 1;
                   c.afterTick(GameTimer::T3);
               })
            << "";
        QTest::newRow("a point to each side in a wider window")
            << Breach([](SimulatedGame& sim, RulesChecker& c) {
                   sim.window.resize(32, 498);
                   sim.state.Score1 = sim.state.Score2 = 1;
                   c.afterTick(GameTimer::T3);
               })
            << "scores went from 0:0 to 1:1 in one T3 tick";
        QTest::newRow("a score that falls") << Breach([](SimulatedGame& sim, RulesChecker& c) {
            sim.state.Score1 = 1;
            // This accepted tick moves the checker's remembered scores from 0:0 to 1:0, which is
            // why the report below starts from 1:0.
            c.afterTick(GameTimer::T3);
            sim.state.Score1 = 0;
            c.afterTick(GameTimer::T3);
        }) << "scores went from 1:0 to 0:0 in one T3 tick";
        QTest::newRow("a point outside a tick") << Breach([](SimulatedGame& sim, RulesChecker& c) {
            sim.state.Score1 = 1;
            c.afterEvent(false);
        }) << "scores went from 0:0 to 1:0 outside a tick";
        QTest::newRow("New that keeps a score") << Breach([](SimulatedGame& sim, RulesChecker& c) {
            sim.state.Score2 = 3;
            // The argument true tells the checker that New has just run, so the scores must be 0:0
            // whatever they were before. The row sets 3 by hand and does not call New again.
            c.afterEvent(true);
        }) << "New left the scores at 0:3";
        QTest::newRow("a tick of a stopped game")
            << Breach([](SimulatedGame& sim, RulesChecker& c) {
                   sim.game.End();
                   c.afterTick(GameTimer::T2);
               })
            << "a game timer ticked while the game was stopped";
        QTest::newRow("one game timer off") << Breach([](SimulatedGame& sim, RulesChecker& c) {
            // T1 and T3 are still running from New, so the timers disagree.
            sim.window.setTimerEnabled(GameTimer::T2, false);
            c.afterEvent(false);
        }) << "the three game timers are not all on or all off";
        QTest::newRow("timers off without the Pause mark")
            << Breach([](SimulatedGame& sim, RulesChecker& c) {
                   // With all three off the timers agree with each other, so the rule of the row
                   // above holds. What fails is the state as a whole, because Pause was not
                   // called.
                   for (GameTimer timer : {GameTimer::T1, GameTimer::T2, GameTimer::T3})
                       sim.window.setTimerEnabled(timer, false);
                   c.afterEvent(false);
               })
            << "the game is neither stopped, running nor paused";
        QTest::newRow("stopped with a single border")
            << Breach([](SimulatedGame& sim, RulesChecker& c) {
                   sim.game.End();
                   // End alone leaves a valid stopped game; the border is then changed so that it
                   // no longer fits that state.
                   sim.window.setBorderStyle(BorderStyle::Single);
                   c.afterEvent(false);
               })
            << "the game is neither stopped, running nor paused";
        QTest::newRow("paused, stopped and started again")
            << Breach([](SimulatedGame& sim, RulesChecker& c) {
                   // The checker looks after every step, so each state passed through must be
                   // valid, including End straight from a pause. Only the look after New passes
                   // true.
                   sim.game.Pause();
                   c.afterEvent(false);
                   sim.game.End();
                   c.afterEvent(false);
                   sim.game.New();
                   c.afterEvent(true);
               })
            << "";
    }
    // The game is started before the checker is built, so every breach begins from a running game
    // at 0:0. The report must reach both broken() and the callback, and the callback exactly once:
    // a breach that upset two rules would fail the last comparison.
    void reportsWhatBreaks() {
        QFETCH(Breach, breach);
        QFETCH(QString, report);
        SimulatedGame sim;
        sim.game.New();
        QStringList heard;
        RulesChecker checker(
            sim, [&heard](const std::string& what) { heard << QString::fromStdString(what); });
        breach(sim, checker);
        QCOMPARE(QString::fromStdString(checker.broken()), report);
        QCOMPARE(heard, report.isEmpty() ? QStringList() : QStringList{report});
    }

    // Later breaks are heard as well, but the first one is kept.
    void keepsTheFirstBrokenRule() {
        SimulatedGame sim;
        sim.game.New();
        int heard = 0;
        RulesChecker checker(sim, [&heard](const std::string&) { ++heard; });
        sim.state.Score1 = 2;
        checker.afterTick(GameTimer::T3);
        // The second break is of another kind. The count of 2 below also shows that the odd 2:0 is
        // not reported again at the T1 tick: the checker takes the new scores as its base even
        // after reporting them.
        sim.window.setTimerInterval(GameTimer::T2, 30);
        checker.afterTick(GameTimer::T1);
        QCOMPARE(heard, 2);
        QCOMPARE(checker.broken(), std::string("scores went from 0:0 to 2:0 in one T3 tick"));
    }
};

QTEST_APPLESS_MAIN(RulesCheckerTest)
#include "test_rules_checker.moc"
