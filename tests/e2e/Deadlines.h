// How long the end-to-end tests wait for the game, the same in every test. Each wait polls until
// its deadline, so a slow machine makes a test slower, not flaky; the deadlines leave it room.
#pragma once

struct Deadlines {
    // A window of the game to be mapped, or to go.
    static constexpr int windowTimeoutMs = 10000;
    // A screenshot to show what the game's state says.
    static constexpr int paintTimeoutMs = 3000;
    // The game to react to a key, a click or a command.
    static constexpr int reactionTimeoutMs = 3000;
    // The window manager to carry out a request it is expected to refuse.
    static constexpr int refusalSettleMs = 500;
    // Long enough for a key pressed or released to reach a game that reads it.
    static constexpr int keySettleMs = 200;
    // A held key to carry a paddle across the field: half of it takes under a second.
    static constexpr int paddleTimeoutMs = 8000;
    // The game to be gone after Ctrl+Q.
    static constexpr int quitTimeoutMs = 1000;
    // A game that cannot start (no display) to give up and exit.
    static constexpr int exitTimeoutMs = 10000;
    // A server of the test's desktop (Xvfb, the window manager, a session bus, sway) to take
    // clients.
    static constexpr int serverStartTimeoutMs = 10000;
    // A tool (xdotool, xprop, grim, swaymsg) to finish, a killed child to end, the game to answer a
    // question.
    static constexpr int programTimeoutMs = 5000;
};
