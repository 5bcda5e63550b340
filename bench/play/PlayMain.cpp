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

PlayCpuFigures figuresFor(const char* size, const char* speed) {
    PlayCpuFigures figures;
    figures.size = size;
    figures.speed = speed;
    return figures;
}

// Both sizes at one ball speed, in alternating order so neither always runs right after the other.
void measureBothSizes(PlayCpuFigures& start, PlayCpuFigures& maximised, const RunContext& context,
                      const PlayOptions& options) {
    for (int i = 0; i < options.cpuRuns; ++i) {
        PlayCpuFigures& first = i % 2 == 0 ? start : maximised;
        PlayCpuFigures& second = i % 2 == 0 ? maximised : start;
        measurePlayCpu(first, context, options.settleSeconds, options.cpuSeconds);
        measurePlayCpu(second, context, options.settleSeconds, options.cpuSeconds);
    }
}

void run(const PlayOptions& options) {
    PrivateXServer server(screenGeometry);
    const ChildLog log;
    const RunContext context{server.display(), server.pid(), log.fd()};
    printMachineLine();
    std::printf("display: Xvfb %s %s (own server, no window manager)\n", server.display().c_str(),
                screenGeometry);
    std::printf("game: both paddles driven by hard computer players\n\n");

    printLoad("before the timer runs");
    const TimerFidelity game = runTimerFidelity(context, "game", options.timerSeconds);
    const TimerFidelity bare = runTimerFidelity(context, "bare", options.timerSeconds);
    const TimerFidelity keymap = runTimerFidelity(context, "keymap", options.timerSeconds);
    printLoad("after the timer runs");
    std::printf("\n");
    printTimerFidelity(game, bare, keymap);

    std::printf("\ncpu: %d run(s) of %d s per size and ball speed, from %d s after the game "
                "started\n",
                options.cpuRuns, options.cpuSeconds, options.settleSeconds);
    printLoad("before the CPU runs");
    PlayCpuFigures fastestStart = figuresFor("start", "fastest");
    PlayCpuFigures fastestMaximised = figuresFor("maximised", "fastest");
    PlayCpuFigures randomStart = figuresFor("start", "random");
    PlayCpuFigures randomMaximised = figuresFor("maximised", "random");
    measureBothSizes(fastestStart, fastestMaximised, context, options);
    measureBothSizes(randomStart, randomMaximised, context, options);
    printLoad("after the CPU runs");
    std::printf("\n");
    if (options.cpuRuns == 0)
        return;
    // T2 and T3 held at 10 ms: the same timer rates at both sizes, so the sizes compare painting.
    printPlayCpu(fastestStart, fastestMaximised, true);
    // The default setting draws new intervals at each return; the wide field has fewer returns.
    printPlayCpu(randomStart, randomMaximised, false);
}

} // namespace

int main(int argc, char** argv) {
    return runDriver("bench_play", parsePlayOptions(argc, argv), run);
}
