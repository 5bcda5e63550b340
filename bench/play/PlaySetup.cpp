// Writes the settings straight into the game state, as the settings dialog would on closing. The
// ball's timers are the match's: a game that has set them otherwise goes on from a snapshot of
// itself with them changed, as a test sets up a position.
#include "PlaySetup.h"

#include "GameState.h"
#include "LocalSession.h"
#include "TimerRules.h"
#include "VirtualClockWindow.h"

#include <QScreen>
#include <QWidget>

namespace play_setup {

void presetComputerPlayers(GameState& state) {
    state.AI1Enabled = true;
    state.AI2Enabled = true;
    state.AI1Level = HardLevel;
    state.AI2Level = HardLevel;
}

void holdMotionIntervals(GameState& state) {
    state.BallSpeedMode = SteadySpeed;
}

void runMotionAtShortestPeriod(LocalSession& session) {
    session.setTickObserver([&session](const TickRecord&, const Match& after) {
        const VirtualClockWindow& window = after.game().window;
        if (!window.timerEnabled(GameTimer::T2) ||
            window.timerInterval(GameTimer::T2) == timer_rules::minimumPeriodMs)
            return;
        MatchSnapshot held = after.snapshot();
        VirtualClockWindow clock;
        clock.restore(held.clock);
        clock.setTimerInterval(GameTimer::T2, timer_rules::minimumPeriodMs);
        clock.setTimerInterval(GameTimer::T3, timer_rules::minimumPeriodMs);
        held.clock = clock.clock();
        session.restore(held);
    });
}

void fillScreen(QWidget& window) {
    window.showMaximized();
    window.setGeometry(window.screen()->geometry());
}

std::string describeWindow(const QWidget& window, const QWidget& field) {
    const QRect frame = window.geometry();
    const QSize screen = window.screen()->geometry().size();
    return "field " + std::to_string(field.width()) + "x" + std::to_string(field.height()) +
           " window " + std::to_string(frame.width()) + "x" + std::to_string(frame.height()) +
           " at " + std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " maximised " +
           std::to_string(window.isMaximized() ? 1 : 0) + " screen " +
           std::to_string(screen.width()) + "x" + std::to_string(screen.height());
}

} // namespace play_setup
