// Writes the settings straight into the game state, as the settings dialog would on closing.
#include "PlaySetup.h"

#include "GameState.h"
#include "TForm1.h"
#include "TimerRules.h"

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

void runMotionAtShortestPeriod(TForm1& form) {
    form.T2.setInterval(timer_rules::minimumPeriodMs);
    form.T3.setInterval(timer_rules::minimumPeriodMs);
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
