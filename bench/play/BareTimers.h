// The yardstick for the game's timers: WindowTimers of the game's intervals in an application with
// no window, doing nothing.
#pragma once

// Runs the timer phases (see TimerPhases) on four such timers and returns the exit code.
int runBareTimers(const char* program, int secondsPerInterval);
