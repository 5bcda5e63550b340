// The real game playing by itself, and its yardsticks, for the play benchmark. It is started as
//   bench_play_probe timers game <seconds>  T1-T3 held at 1, 10, 13, 25 ms in turn while two hard
//                                           computer players play; tick periods printed (see
//                                           TimerPhases)
//   bench_play_probe timers bare <seconds>  the same for four WindowTimers with empty handlers in
//                                           an application with no window (see BareTimers)
//   bench_play_probe play start|maximised computers|keys
//                                           plays on at the start size or filling the screen,
//                                           with two hard computer players or two keyboard
//                                           players nobody presses keys for; T2 and T3 held at
//                                           10 ms, the shortest period they can have
//   bench_play_probe yardstick start|maximised computers|keys
//                                           the same timers and moving pictures without the game
//                                           (see Yardstick)
// and prints "ready <description>" once the game (or the yardstick) has started; while playing it
// also prints its paint totals each second (see PaintTally). The game sees no command line:
// runGame passes Qt the program's name only. With MYACHEBOY_BENCH_PADS=1 or 2 in the environment
// the game plays with that many virtual gamepads plugged in, idle.
#include "BareTimers.h"
#include "GameApplication.h"
#include "GameWindows.h"
#include "Options.h"
#include "PaintTally.h"
#include "PlaySetup.h"
#include "TimerPhases.h"
#include "VirtualPad.h"
#include "Yardstick.h"

#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int timerSettleMs = 1000;

struct Mode {
    std::string_view kind;
    bool bare = false;
    bool maximised = false;
    bool computerPlayers = true;
    int secondsPerInterval = 0;
};

bool parseMode(int argc, char** argv, Mode& mode) {
    if (argc != 4)
        return false;
    mode.kind = argv[1];
    const std::string_view what(argv[2]);
    const std::string_view detail(argv[3]);
    if (mode.kind == "timers") {
        mode.bare = what == "bare";
        return (mode.bare || what == "game") && readCount(argv[3], 1, mode.secondsPerInterval);
    }
    mode.maximised = what == "maximised";
    mode.computerPlayers = detail == "computers";
    return (mode.kind == "play" || mode.kind == "yardstick") &&
           (mode.maximised || what == "start") && (mode.computerPlayers || detail == "keys");
}

void startPlaying(TForm1& form, const Mode& mode) {
    form.N2Click();
    play_setup::runMotionAtShortestPeriod(form);
    std::printf("ready %s\n", play_setup::describeWindow(form, form.field()).c_str());
    std::fflush(stdout);
    if (mode.kind == "timers")
        (new TimerPhases(&form, {{"T1", &form.T1}, {"T2", &form.T2}, {"T3", &form.T3}},
                         {"T4", &form.T4}, timerSettleMs, mode.secondsPerInterval * 1000))
            ->start();
    else
        new PaintTally(&form);
}

int runGameProbe(const char* program, const Mode& mode) {
    std::vector<std::unique_ptr<VirtualPad>> pads;
    char* arguments[] = {const_cast<char*>(program), nullptr};
    return runGame(1, arguments, [mode, &pads](GameParts& parts) {
        int padsWanted = 0;
        if (const char* wanted = std::getenv("MYACHEBOY_BENCH_PADS"))
            readCount(wanted, 0, padsWanted);
        for (int i = 0; i < std::min(padsWanted, padCount); ++i)
            pads.push_back(std::make_unique<VirtualPad>());
        if (mode.computerPlayers)
            play_setup::presetComputerPlayers(parts.state);
        play_setup::holdMotionIntervals(parts.state);
        TForm1& form = parts.windows.Form1;
        QTimer::singleShot(0, &form, [&form, mode] {
            if (mode.maximised)
                play_setup::fillScreen(form);
            QTimer::singleShot(play_setup::layoutSettleMs, &form,
                               [&form, mode] { startPlaying(form, mode); });
        });
    });
}

} // namespace

int main(int argc, char** argv) {
    Mode mode;
    if (!parseMode(argc, argv, mode)) {
        std::fprintf(stderr,
                     "usage: %s timers game|bare <seconds> | play|yardstick start|maximised "
                     "computers|keys\n",
                     argv[0]);
        return 2;
    }
    if (mode.bare)
        return runBareTimers(argv[0], mode.secondsPerInterval);
    if (mode.kind == "yardstick")
        return runYardstick(argv[0], mode.maximised, mode.computerPlayers);
    return runGameProbe(argv[0], mode);
}
