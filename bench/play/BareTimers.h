// The yardsticks for the game's timers: WindowTimers of the game's intervals in an application
// with no window, doing nothing, or reading the X key map on each T1 tick as the game does.
#pragma once

// Runs the timer phases (see TimerPhases) on four such timers and returns the exit code.
int runBareTimers(const char* program, int secondsPerInterval, bool readKeymap);
