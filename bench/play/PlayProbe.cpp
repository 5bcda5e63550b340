// The real game playing by itself, and its yardstick, for the play benchmark. It is started as
//   bench_play_probe play start|maximised computers|keys
//                                           plays on at the start size or filling the screen,
//                                           with two hard computer players or two keyboard
//                                           players nobody presses keys for; the match's T2 and
//                                           T3 held at 10 ms, the shortest period they can have
//   bench_play_probe yardstick start|maximised computers|keys
//                                           the same window and moving pictures without the game
//                                           (see Yardstick)
// and prints "ready <description>" once the game (or the yardstick) has started; while playing it
// also prints its paint totals each second (see PaintTally), and the game how late each tick of
// its pacer began that second (see PacerReport). The game sees no command line: runGame passes Qt
// the program's name only. With MYACHEBOY_BENCH_PADS=1 or 2 in the environment the game plays
// with that many virtual gamepads plugged in, idle.
#include "GameApplication.h"
#include "GameWindows.h"
#include "Options.h"
#include "PacerReport.h"
#include "PaintTally.h"
#include "PlaySetup.h"
#include "VirtualPad.h"
#include "Yardstick.h"

#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

struct Mode {
    std::string_view kind;
    bool maximised = false;
    bool computerPlayers = true;
};

bool parseMode(int argc, char** argv, Mode& mode) {
    if (argc != 4)
        return false;
    mode.kind = argv[1];
    const std::string_view size(argv[2]);
    const std::string_view players(argv[3]);
    mode.maximised = size == "maximised";
    mode.computerPlayers = players == "computers";
    return (mode.kind == "play" || mode.kind == "yardstick") &&
           (mode.maximised || size == "start") && (mode.computerPlayers || players == "keys");
}

// Reports from the pacer's first tick of the game on.
void startPlaying(LocalGame& game, TForm1& form, std::unique_ptr<PacerReport>& report) {
    report = std::make_unique<PacerReport>(*new PaintTally(&form));
    game.pacer().setLatenessObserver(
        [&report](std::int64_t lateMicros) { report->tickBegins(lateMicros); });
    form.N2Click();
    std::printf("ready %s\n", play_setup::describeWindow(form, form.field()).c_str());
    std::fflush(stdout);
}

int runGameProbe(const char* program, const Mode& mode) {
    std::vector<std::unique_ptr<VirtualPad>> pads;
    std::unique_ptr<PacerReport> report;
    char* arguments[] = {const_cast<char*>(program), nullptr};
    return runGame(1, arguments, [mode, &pads, &report](GameParts& parts) {
        int padsWanted = 0;
        if (const char* wanted = std::getenv("MYACHEBOY_BENCH_PADS"))
            readCount(wanted, 0, padsWanted);
        for (int i = 0; i < std::min(padsWanted, padCount); ++i)
            pads.push_back(std::make_unique<VirtualPad>());
        if (mode.computerPlayers)
            play_setup::presetComputerPlayers(parts.state);
        play_setup::holdMotionIntervals(parts.state);
        LocalGame& game = parts.windows.local;
        play_setup::runMotionAtShortestPeriod(game.session());
        TForm1& form = parts.windows.Form1;
        QTimer::singleShot(0, &form, [&game, &form, &report, mode] {
            if (mode.maximised)
                play_setup::fillScreen(form);
            QTimer::singleShot(play_setup::layoutSettleMs, &form,
                               [&game, &form, &report] { startPlaying(game, form, report); });
        });
    });
}

} // namespace

int main(int argc, char** argv) {
    Mode mode;
    if (!parseMode(argc, argv, mode)) {
        std::fprintf(stderr, "usage: %s play|yardstick start|maximised computers|keys\n", argv[0]);
        return 2;
    }
    if (mode.kind == "yardstick")
        return runYardstick(argv[0], mode.maximised, mode.computerPlayers);
    return runGameProbe(argv[0], mode);
}
