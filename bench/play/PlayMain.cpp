// The game while it plays by itself, under an Xvfb server of its own with a 2560x1440 screen: its
// CPU use and wake-ups at the start size and filling the screen, and how late its pacer begins
// each tick, with two hard computer players and with two keyboard players nobody presses keys for,
// each beside the yardstick, and beside an earlier build of the game where one is given.
#include "BenchSession.h"
#include "MachineInfo.h"
#include "Options.h"
#include "PlayCpu.h"
#include "ProbeProcess.h"

#include <cstdio>
#include <filesystem>

namespace {

constexpr const char* screenGeometry = "2560x1440x24";

struct PlayOptions {
    int cpuRuns = 3;       // CPU measurements of each program, size and players
    int cpuSeconds = 30;   // length of each CPU measurement
    int settleSeconds = 3; // wait after the play has started before a CPU measurement begins
    std::string before;    // a build directory of an earlier version, measured alongside
};

PlayCpuFigures figuresFor(const char* name, const std::string& probe, const char* mode,
                          const char* size, const char* players) {
    PlayCpuFigures figures;
    figures.name = name;
    figures.probe = probe;
    figures.arguments = {mode, size, players};
    return figures;
}

// Every program at both sizes, one at a time in rotating order, so none always runs right after
// another.
void measureCpu(std::vector<PlayCpuFigures*> programs, const RunContext& context,
                const PlayOptions& options) {
    for (int run = 0; run < options.cpuRuns; ++run)
        for (std::size_t k = 0; k < programs.size(); ++k)
            measurePlayCpu(*programs[(run + k) % programs.size()], context, options.settleSeconds,
                           options.cpuSeconds);
}

void measurePlayers(const char* players, const std::string& probe, const std::string& beforeProbe,
                    const RunContext& context, const PlayOptions& options) {
    PlayCpuFigures gameStart = figuresFor("game", probe, "play", "start", players);
    PlayCpuFigures gameMaximised = figuresFor("game", probe, "play", "maximised", players);
    PlayCpuFigures yardStart = figuresFor("yardstick", probe, "yardstick", "start", players);
    PlayCpuFigures yardMaximised =
        figuresFor("yardstick", probe, "yardstick", "maximised", players);
    PlayCpuFigures beforeStart = figuresFor("before", beforeProbe, "play", "start", players);
    PlayCpuFigures beforeMaximised =
        figuresFor("before", beforeProbe, "play", "maximised", players);
    std::vector<PlayCpuFigures*> programs{&gameStart, &yardMaximised, &gameMaximised, &yardStart};
    if (!beforeProbe.empty()) {
        programs.insert(programs.begin() + 2, &beforeStart);
        programs.push_back(&beforeMaximised);
    }
    printLoad((std::string("before the CPU runs, ") + players + " players").c_str());
    measureCpu(programs, context, options);
    printLoad((std::string("after the CPU runs, ") + players + " players").c_str());
    std::printf("\ncpu with %s players: %d run(s) of %d s per program and size, from %d s after "
                "the play started\n",
                players, options.cpuRuns, options.cpuSeconds, options.settleSeconds);
    printPlayCpu(gameStart, gameMaximised);
    printPlayCpu(yardStart, yardMaximised);
    if (!beforeProbe.empty())
        printPlayCpu(beforeStart, beforeMaximised);
    judgePlayCpu(gameStart, gameMaximised, yardStart, yardMaximised);
}

void run(const PlayOptions& options) {
    BenchSession session(screenGeometry);
    const RunContext& context = session.context();
    const std::string probe = programBesideThis("bench_play_probe");
    const std::string beforeProbe =
        options.before.empty()
            ? std::string()
            : (std::filesystem::path(options.before) / "bench_play_probe").string();
    if (!beforeProbe.empty())
        std::printf("before: %s\n", beforeProbe.c_str());
    std::printf("\n");
    for (const char* players : {"computers", "keys"})
        measurePlayers(players, probe, beforeProbe, context, options);
}

} // namespace

int main(int argc, char** argv) {
    PlayOptions options;
    if (!readOptions(argc, argv,
                     {{"--cpu-runs", 1, options.cpuRuns},
                      {"--cpu-seconds", 1, options.cpuSeconds},
                      {"--settle-seconds", 0, options.settleSeconds}},
                     {{"--before", options.before}},
                     "[--cpu-runs N] [--cpu-seconds N] [--settle-seconds N] "
                     "[--before BUILD/bench]"))
        return 2;
    return runDriver("bench_play", [&] { run(options); });
}
