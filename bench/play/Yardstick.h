// The yardsticks for the game's CPU while it plays: a main window with the game's menu and a field
// of its size, and three pictures of the sprites' sizes moved every 20 ms as the game's
// presentation moves its sprites; no rules and no key reads. The loop that moves them is one of
//   four timers:  the game's timers as window timers, T1, T2 and T3 at 10 ms with nothing to do
//                 and T4 at 20 ms moving the pictures: the schedule the rules are written for, run
//                 as the game once ran it
//   the pacer:    the game's own pacer, one wake-up a control tick, moving the pictures every
//                 second tick: the game's loop with no game in it
#pragma once

enum class YardstickLoop { FourTimers, Pacer };

// Runs it until it is stopped; returns the exit code. With `computerPlayers` the paddles follow the
// ball, as hard computer players keep them; otherwise they stand, as idle keyboard players leave
// them.
int runYardstick(const char* program, YardstickLoop loop, bool maximised, bool computerPlayers);
