// Start-up time, peak memory and idle CPU of the game beside a bare Qt main window, each run under
// an Xvfb server this program starts for itself.
#include "BenchSession.h"
#include "MachineInfo.h"
#include "Measurements.h"
#include "Options.h"
#include "ProbeProcess.h"
#include "Report.h"

#include <cstdio>
#include <iterator>
#include <unistd.h>

namespace {

// The probes are built next to this program.
ProgramFigures figuresFor(const char* name, const char* program) {
    ProgramFigures figures;
    figures.name = name;
    figures.path = programBesideThis(program);
    return figures;
}

void run(const StartupOptions& options) {
    ProgramFigures game = figuresFor("game", "bench_game_probe");
    ProgramFigures bare = figuresFor("bare", "bench_bare_window");
    // The bare window woken as often as the game's presentation timer: the floor for idle CPU.
    ProgramFigures ticking = figuresFor("bare+tick", "bench_bare_window");
    ticking.arguments = {"--tick-ms", "20"};
    // The game while the key capture waits for a key that does not come.
    ProgramFigures awaiting = figuresFor("game awaiting a key", "bench_game_probe");
    awaiting.arguments = {"--await-key"};
    BenchSession session("1280x1024x24");
    const RunContext& context = session.context();
    printRuns(options);
    printLoad("before");

    // One start of each first, unrecorded, so both find the file cache equally warm.
    ProgramFigures warmUp = game;
    measureStart(warmUp, context);
    warmUp = bare;
    measureStart(warmUp, context);

    // Alternating order, so neither program always runs right after the other.
    for (int i = 0; i < options.starts; ++i) {
        ProgramFigures& first = i % 2 == 0 ? game : bare;
        ProgramFigures& second = i % 2 == 0 ? bare : game;
        measureStart(first, context);
        measureStart(second, context);
    }
    // One at a time, in rotating order.
    ProgramFigures* const idlers[] = {&game, &bare, &ticking, &awaiting};
    constexpr int idlerCount = std::size(idlers);
    for (int i = 0; i < options.idleRuns; ++i)
        for (int k = 0; k < idlerCount; ++k)
            measureIdle(*idlers[(i + k) % idlerCount], context, options.settleSeconds,
                        options.idleSeconds);
    printLoad("after");
    std::printf("\n");
    printReport(game, bare, ticking, awaiting);
}

} // namespace

int main(int argc, char** argv) {
    StartupOptions options;
    if (!readOptions(argc, argv,
                     {{"--starts", 1, options.starts},
                      {"--idle-runs", 0, options.idleRuns},
                      {"--idle-seconds", 1, options.idleSeconds},
                      {"--settle-seconds", 0, options.settleSeconds}},
                     {}, "[--starts N] [--idle-runs N] [--idle-seconds N] [--settle-seconds N]"))
        return 2;
    return runDriver("bench_startup_cpu", [&] { run(options); });
}
