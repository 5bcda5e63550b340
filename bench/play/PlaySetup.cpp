// Writes the settings straight into the game state, as the settings dialog would on closing.
#include "PlaySetup.h"

#include "GameState.h"
#include "PlayField.h"
#include "TForm1.h"
#include "TimerRules.h"

#include <QScreen>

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

void runMotionAtShortestPeriod(TForm1& form) {
    form.T2.setInterval(timer_rules::minimumPeriodMs);
    form.T3.setInterval(timer_rules::minimumPeriodMs);
}

void fillScreen(TForm1& form) {
    form.showMaximized();
    form.setGeometry(form.screen()->geometry());
}

std::string describeWindow(TForm1& form) {
    const QSize field = form.field().size();
    const QRect window = form.geometry();
    const QSize screen = form.screen()->geometry().size();
    return "field " + std::to_string(field.width()) + "x" + std::to_string(field.height()) +
           " window " + std::to_string(window.width()) + "x" + std::to_string(window.height()) +
           " at " + std::to_string(window.x()) + "," + std::to_string(window.y()) + " maximised " +
           std::to_string(form.isMaximized() ? 1 : 0) + " screen " +
           std::to_string(screen.width()) + "x" + std::to_string(screen.height());
}

} // namespace play_setup
