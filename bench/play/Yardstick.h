// The yardstick for the game's CPU while it plays: a main window with the game's menu and a field
// of its size, the game's four timers at the same intervals, and three pictures of the sprites'
// sizes that the presentation timer moves as the game's would; no rules and no key reads.
#pragma once

// Runs it until it is stopped; returns the exit code. With `computerPlayers` the paddles follow the
// ball, as hard computer players keep them; otherwise they stand, as idle keyboard players leave
// them.
int runYardstick(const char* program, bool maximised, bool computerPlayers);
