// The rules' invariants: paddles kept in the field by the control tick, motion intervals in 1..25,
// scores that only grow within a game and by one point a horizontal tick (two in the narrowest
// windows), timers that run only in a running game, and one of the three game states at all times.
#include "RulesChecker.h"

#include "FieldGeometry.h"
#include "SimulatedGame.h"

namespace {

const char* timerName(GameTimer timer) {
    switch (timer) {
    case GameTimer::T1:
        return "T1";
    case GameTimer::T2:
        return "T2";
    case GameTimer::T3:
        return "T3";
    }
    return "?";
}

std::string scores(std::int64_t score1, std::int64_t score2) {
    return std::to_string(score1) + ":" + std::to_string(score2);
}

} // namespace

void RulesChecker::afterTick(GameTimer timer) {
    if (sim_.state.GameStopped)
        fail("a game timer ticked while the game was stopped");
    if (timer == GameTimer::T1)
        checkPaddlesInField();
    checkMotionIntervals();
    checkPointsOfTick(timer);
}

void RulesChecker::afterEvent(bool newGame) {
    const GameState& s = sim_.state;
    if (newGame) {
        if (s.Score1 != 0 || s.Score2 != 0)
            fail("New left the scores at " + scores(s.Score1, s.Score2));
        score1_ = 0;
        score2_ = 0;
    } else if (s.Score1 != score1_ || s.Score2 != score2_) {
        fail("scores went from " + scores(score1_, score2_) + " to " + scores(s.Score1, s.Score2) +
             " outside a tick");
    }
    checkMotionIntervals();
    checkGameState();
}

void RulesChecker::afterRestore() {
    score1_ = sim_.state.Score1;
    score2_ = sim_.state.Score2;
    checkMotionIntervals();
    checkGameState();
}

void RulesChecker::checkPaddlesInField() {
    const GameState& s = sim_.state;
    const std::int32_t h = sim_.window.outerHeight();
    const std::int32_t bottom = field::paddleBottomLimit(h);
    const auto inField = [&](std::int32_t y) {
        return h >= field::paddleBottomMargin ? 0 <= y && y <= bottom : y == bottom;
    };
    if (!inField(s.Paddle1Y) || !inField(s.Paddle2Y))
        fail("paddles at " + std::to_string(s.Paddle1Y) + " and " + std::to_string(s.Paddle2Y) +
             " after a control tick in a window " + std::to_string(h) + " high");
}

void RulesChecker::checkMotionIntervals() {
    for (GameTimer timer : {GameTimer::T2, GameTimer::T3}) {
        const std::uint32_t interval = sim_.window.timerInterval(timer);
        if (interval < 1 || interval > motionIntervalMs)
            fail(std::string(timerName(timer)) + " interval is " + std::to_string(interval) +
                 " ms");
    }
}

void RulesChecker::checkGameState() {
    const VirtualClockWindow& w = sim_.window;
    const bool timersOn = w.timerEnabled(GameTimer::T1);
    if (w.timerEnabled(GameTimer::T2) != timersOn || w.timerEnabled(GameTimer::T3) != timersOn)
        fail("the three game timers are not all on or all off");
    // Stopped: timers off, Pause unchecked, sizeable border. Running or paused: single border,
    // and Pause checked exactly while the timers are off.
    const bool consistent =
        sim_.state.GameStopped
            ? !timersOn && !w.pauseChecked() && w.borderStyle() == BorderStyle::Sizeable
            : w.borderStyle() == BorderStyle::Single && timersOn != w.pauseChecked();
    if (!consistent)
        fail("the game is neither stopped, running nor paused");
}

void RulesChecker::checkPointsOfTick(GameTimer timer) {
    const GameState& s = sim_.state;
    const std::int64_t gained1 = s.Score1 - score1_;
    const std::int64_t gained2 = s.Score2 - score2_;
    const std::int64_t allowed = timer == GameTimer::T3 ? 1 : 0;
    // Where the serve column lies past the right goal line (windows narrower than 32), a point on
    // the left serves the ball there and the same tick's next test scores on the right as well.
    const std::int32_t w = sim_.window.outerWidth();
    const bool leftThenRight = timer == GameTimer::T3 && gained1 == 1 && gained2 == 1 &&
                               field::serveColumn(w) > field::rightGoalLine(w);
    if (gained1 < 0 || gained2 < 0 || (gained1 + gained2 > allowed && !leftThenRight))
        fail("scores went from " + scores(score1_, score2_) + " to " + scores(s.Score1, s.Score2) +
             " in one " + timerName(timer) + " tick");
    score1_ = s.Score1;
    score2_ = s.Score2;
}

void RulesChecker::fail(const std::string& what) {
    if (broken_.empty())
        broken_ = what;
    if (onBroken_)
        onBroken_(what);
}
