// Settings and window size for a game that plays by itself, preset through the start-up hook, and
// the same window sizes for the yardstick.
#pragma once

#include <string>

struct GameState;
class LocalSession;
class QWidget;

namespace play_setup {

// Lets the window be shown, and resized if asked, before the play starts.
constexpr int layoutSettleMs = 500;

// Both paddles driven by hard computer players, which return every ball: the rally never ends.
void presetComputerPlayers(GameState& state);

// The ball speed mode the settings dialog does not offer, SteadySpeed: the game then leaves the
// intervals of T2 and T3 alone at returns and serves, so they stay as set.
void holdMotionIntervals(GameState& state);

// From the first tick of each new game on, T2 and T3 of the match's clock run at the shortest
// period a game timer has (10 ms): the ball's timers at their busiest. Held only together with
// holdMotionIntervals.
void runMotionAtShortestPeriod(LocalSession& session);

// Asks for the maximised state and, since no window manager may be there to carry it out, gives
// the window its screen's whole geometry too.
void fillScreen(QWidget& window);

// "field WxH window WxH at X,Y maximised 0|1 screen WxH"
std::string describeWindow(const QWidget& window, const QWidget& field);

} // namespace play_setup
