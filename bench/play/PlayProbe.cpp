// The real game playing by itself, both paddles driven by computer players, for the play
// benchmark. It is started as
//   bench_play_probe timers game <seconds>  T1-T3 held at 1, 10, 13, 25 ms in turn while the game
//                                           plays; tick periods printed (see TimerPhases)
//   bench_play_probe timers bare|keymap <seconds>
//                                           the same for four WindowTimers in an application with
//                                           no window, doing nothing, or T1 reading the X key map
//                                           (see BareTimers): the yardsticks
//   bench_play_probe play start|maximised random|fastest
//                                           plays on at the start size or filling the screen, with
//                                           the default ball speed setting, or with T2 and T3
//                                           held at 10 ms, the shortest period they can have
// and prints "ready <description>" once the game (or the bare timers) has started; while playing it
// also prints its paint totals each second (see PaintTally). The game sees no command line:
// runGame passes Qt the program's name only. With MYACHEBOY_BENCH_PADS=1 or 2 in the environment
// the game plays with that many virtual gamepads plugged in, idle.
#include "BareTimers.h"
#include "CountOption.h"
#include "GameApplication.h"
#include "GameWindows.h"
#include "PaintTally.h"
#include "PlaySetup.h"
#include "TimerPhases.h"
#include "VirtualPad.h"

#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Lets the window be shown, and resized if asked, before the game starts.
constexpr int layoutSettleMs = 500;
constexpr int timerSettleMs = 1000;

struct Mode {
    bool timers = false;
    bool bare = false;
    bool keymap = false;
    bool maximised = false;
    bool fastest = false;
    int secondsPerInterval = 0;
};

bool parseMode(int argc, char** argv, Mode& mode) {
    if (argc != 4)
        return false;
    const std::string_view kind(argv[1]);
    const std::string_view what(argv[2]);
    const std::string_view detail(argv[3]);
    if (kind == "timers") {
        mode.timers = true;
        mode.keymap = what == "keymap";
        mode.bare = what == "bare" || mode.keymap;
        return (mode.bare || what == "game") && readCount(argv[3], 1, mode.secondsPerInterval);
    }
    mode.maximised = what == "maximised";
    mode.fastest = detail == "fastest";
    return kind == "play" && (mode.maximised || what == "start") &&
           (mode.fastest || detail == "random");
}

void startPlaying(TForm1& form, const Mode& mode) {
    form.N2Click();
    if (mode.fastest)
        play_setup::runMotionAtShortestPeriod(form);
    std::printf("ready %s\n", play_setup::describeWindow(form).c_str());
    std::fflush(stdout);
    if (mode.timers)
        (new TimerPhases(&form, {{"T1", &form.T1}, {"T2", &form.T2}, {"T3", &form.T3}},
                         {"T4", &form.T4}, timerSettleMs, mode.secondsPerInterval * 1000))
            ->start();
    else
        new PaintTally(&form);
}

int runGameProbe(const char* program, const Mode& mode) {
    std::vector<std::unique_ptr<VirtualPad>> pads;
    return runGame(program, [mode, &pads](GameParts& parts) {
        int padsWanted = 0;
        if (const char* wanted = std::getenv("MYACHEBOY_BENCH_PADS"))
            readCount(wanted, 0, padsWanted);
        for (int i = 0; i < std::min(padsWanted, padCount); ++i)
            pads.push_back(std::make_unique<VirtualPad>());
        play_setup::presetComputerPlayers(parts.state);
        if (mode.timers || mode.fastest)
            play_setup::holdMotionIntervals(parts.state);
        TForm1& form = parts.windows.Form1;
        QTimer::singleShot(0, &form, [&form, mode] {
            if (mode.maximised)
                play_setup::fillScreen(form);
            QTimer::singleShot(layoutSettleMs, &form, [&form, mode] { startPlaying(form, mode); });
        });
    });
}

} // namespace

int main(int argc, char** argv) {
    Mode mode;
    if (!parseMode(argc, argv, mode)) {
        std::fprintf(
            stderr,
            "usage: %s timers game|bare|keymap <seconds> | play start|maximised random|fastest\n",
            argv[0]);
        return 2;
    }
    return mode.bare ? runBareTimers(argv[0], mode.secondsPerInterval, mode.keymap)
                     : runGameProbe(argv[0], mode);
}
