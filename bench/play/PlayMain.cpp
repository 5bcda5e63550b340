// The game while it plays by itself, under an Xvfb server of its own with a 2560x1440 screen:
// the tick periods of its timers, then its CPU use at the start size and filling the screen.
#include "ChildLog.h"
#include "DriverMain.h"
#include "MachineInfo.h"
#include "PlayCpu.h"
#include "PlayOptions.h"
#include "PrivateXServer.h"
#include "TimerFidelity.h"

#include <cstdio>

namespace {

constexpr const char* screenGeometry = "2560x1440x24";

void run(const PlayOptions& options) {
    PrivateXServer server(screenGeometry);
    const ChildLog log;
    const RunContext context{server.display(), server.pid(), log.fd()};
    printMachineLine();
    std::printf("display: Xvfb %s %s (own server, no window manager)\n", server.display().c_str(),
                screenGeometry);
    std::printf("game: both paddles driven by hard computer players\n\n");

    printLoad("before the timer run");
    const TimerFidelity timers = runTimerFidelity(context, options.timerSeconds);
    printLoad("after the timer run");
    std::printf("\n");
    printTimerFidelity(timers);

    std::printf("\ncpu: %d run(s) of %d s per size, from %d s after the game started\n",
                options.cpuRuns, options.cpuSeconds, options.settleSeconds);
    printLoad("before the CPU runs");
    PlayCpuFigures start{"start", {}, {}, {}, {}, {}};
    PlayCpuFigures maximised{"maximised", {}, {}, {}, {}, {}};
    // Alternating order, so neither size always runs right after the other.
    for (int i = 0; i < options.cpuRuns; ++i) {
        PlayCpuFigures& first = i % 2 == 0 ? start : maximised;
        PlayCpuFigures& second = i % 2 == 0 ? maximised : start;
        measurePlayCpu(first, context, options.settleSeconds, options.cpuSeconds);
        measurePlayCpu(second, context, options.settleSeconds, options.cpuSeconds);
    }
    printLoad("after the CPU runs");
    std::printf("\n");
    if (options.cpuRuns > 0)
        printPlayCpu(start, maximised);
}

} // namespace

int main(int argc, char** argv) {
    return runDriver("bench_play", parsePlayOptions(argc, argv), run);
}
