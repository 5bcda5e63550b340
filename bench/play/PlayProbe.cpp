// The real game playing by itself, both paddles driven by computer players, for the play
// benchmark. It is started as
//   bench_play_probe timers <seconds>       T1-T3 held at 1, 10, 13, 25 ms in turn, tick periods
//                                           printed (see TimerPhases)
//   bench_play_probe play start|maximised   plays on at the start size or filling the screen
// and prints "playing <window description>" once the game has started. The game sees no command
// line: runGame passes Qt the program's name only.
#include "CountOption.h"
#include "GameApplication.h"
#include "GameWindows.h"
#include "PlaySetup.h"
#include "TimerPhases.h"

#include <QTimer>
#include <cstdio>
#include <string_view>

namespace {

// Lets the window be shown, and resized if asked, before the game starts.
constexpr int layoutSettleMs = 500;
constexpr int timerSettleMs = 1000;

struct Mode {
    bool timers = false;
    bool maximised = false;
    int secondsPerInterval = 0;
};

bool parseMode(int argc, char** argv, Mode& mode) {
    if (argc != 3)
        return false;
    const std::string_view kind(argv[1]);
    const std::string_view value(argv[2]);
    if (kind == "timers") {
        mode.timers = true;
        return readCount(argv[2], 1, mode.secondsPerInterval);
    }
    mode.maximised = value == "maximised";
    return kind == "play" && (mode.maximised || value == "start");
}

void startPlaying(TForm1& form, const Mode& mode) {
    form.N2Click();
    std::printf("playing %s\n", play_setup::describeWindow(form).c_str());
    std::fflush(stdout);
    if (mode.timers)
        (new TimerPhases(form, timerSettleMs, mode.secondsPerInterval * 1000))->start();
}

} // namespace

int main(int argc, char** argv) {
    Mode mode;
    if (!parseMode(argc, argv, mode)) {
        std::fprintf(stderr, "usage: %s timers <seconds> | play start|maximised\n", argv[0]);
        return 2;
    }
    return runGame(argv[0], [mode](GameParts& parts) {
        play_setup::presetComputerPlayers(parts.state);
        if (mode.timers)
            play_setup::holdMotionIntervals(parts.state);
        TForm1& form = parts.windows.Form1;
        QTimer::singleShot(0, &form, [&form, mode] {
            if (mode.maximised)
                play_setup::fillScreen(form);
            QTimer::singleShot(layoutSettleMs, &form, [&form, mode] { startPlaying(form, mode); });
        });
    });
}
