// The game as a person plays it, in one run under an Xvfb of its own, beside an earlier build of it
// with --before: each program in turn (rotating order each round) is started, given the focus and
// F2, and its left paddle's keys pressed (see KeyToScreen); then F3 pauses the game and its CPU is
// measured, and F4 ends it and its CPU is measured again. Targets: the key to screen median no
// worse than the earlier build's, 0.00 % of a core paused and after the End.
// Usage: bench_person [--rounds N] [--presses N] [--rest-seconds N] [--before PROGRAM]
#include "BenchSession.h"
#include "CpuSpan.h"
#include "KeyToScreen.h"
#include "MachineInfo.h"
#include "Options.h"
#include "Percentiles.h"
#include "ProbeProcess.h"
#include "ProcReadings.h"
#include "ReportLines.h"
#include "ScreenWatch.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace {

using percentiles::median;
using std::chrono::milliseconds;

constexpr int windowTimeoutMs = 30'000;
constexpr auto startUpSettle = milliseconds(1000);
constexpr auto newGameSettle = milliseconds(1000);
// After Pause or End, before the CPU is measured.
constexpr auto restSettle = milliseconds(2000);
constexpr auto commandHold = milliseconds(200);

struct Rest {
    std::vector<double> percent{}, scheduledPercent{}, wakeUps{};
};

struct Program {
    const char* name;
    std::string path;
    KeyToScreen keys{};
    Rest paused{};
    Rest stopped{};
};

struct Options {
    int rounds = 3;
    int presses = 40;
    int restSeconds = 10;
    std::string before;
};

void command(ScreenWatch& watch, const char* key) {
    watch.key(key, true);
    std::this_thread::sleep_for(commandHold);
    watch.key(key, false);
}

void measureRest(const ProbeProcess& game, const RunContext& context, int seconds, Rest& rest) {
    std::this_thread::sleep_for(restSettle);
    const CpuSpan span = measureCpuSpan(game.pid(), context.serverPid, seconds);
    // An ended program would read as using nothing.
    if (!proc_readings::running(game.pid()))
        throw std::runtime_error("the game ended while it was measured at rest");
    rest.percent.push_back(span.processPercent);
    rest.scheduledPercent.push_back(span.scheduledPercent);
    rest.wakeUps.push_back(span.processWakeUpsPerSecond);
}

void measureRound(Program& program, const RunContext& context, ScreenWatch& watch,
                  const Options& options, std::mt19937& random) {
    ProbeProcess game(program.path, {}, context.display, context.stderrFd);
    watch.focusWindowOf(game.pid(), windowTimeoutMs);
    std::this_thread::sleep_for(startUpSettle);
    command(watch, "F2");
    std::this_thread::sleep_for(newGameSettle);
    pressPaddleKeys(watch, options.presses, random, program.keys);
    command(watch, "F3");
    measureRest(game, context, options.restSeconds, program.paused);
    command(watch, "F4");
    measureRest(game, context, options.restSeconds, program.stopped);
    game.stop();
}

void printKeys(const Program& program) {
    const std::vector<double>& latency = program.keys.latencyMs;
    std::printf("%-8s %6zu %6d %8.2f %8.2f %8.2f %8.2f %8.2f  %s\n", program.name, latency.size(),
                program.keys.unseen, percentiles::nearestRank(latency, 10), median(latency),
                percentiles::nearestRank(latency, 90), percentiles::nearestRank(latency, 95),
                report_lines::largest(latency), program.path.c_str());
}

void printRest(const Program& program) {
    for (const auto& [what, rest] :
         {std::pair{"paused", &program.paused}, std::pair{"ended", &program.stopped}})
        std::printf("%-8s %-8s %8.2f %8.3f %8.2f\n", program.name, what, median(rest->percent),
                    median(rest->scheduledPercent), median(rest->wakeUps));
}

void run(const Options& options) {
    BenchSession session("1280x1024x24");
    ScreenWatch watch(session.context().display);
    std::vector<Program> programs{{"game", MYACHEBOY_PROGRAM}};
    if (!options.before.empty())
        programs.push_back({"before", options.before});
    std::mt19937 random(1);
    std::printf("%d round(s) per program in rotating order: %d presses, then %d s paused and %d s "
                "after the End\n",
                options.rounds, options.presses, options.restSeconds, options.restSeconds);
    printLoad("before");
    for (int round = 0; round < options.rounds; ++round)
        for (std::size_t k = 0; k < programs.size(); ++k)
            measureRound(programs[(round + k) % programs.size()], session.context(), watch, options,
                         random);
    printLoad("after");
    std::printf("\nkey down to the paddle moved on the screen (ms)\n%-8s %6s %6s %8s %8s %8s %8s "
                "%8s\n",
                "program", "seen", "unseen", "p10", "median", "p90", "p95", "max");
    for (const Program& program : programs)
        printKeys(program);
    std::printf("\nat rest, medians of the rounds\n%-8s %-8s %8s %8s %8s\n", "program", "state",
                "CPU %", "sched %", "woken/s");
    for (const Program& program : programs)
        printRest(program);
    std::printf("\ntargets:\n");
    const Program& game = programs.front();
    if (programs.size() > 1) {
        const double now = median(game.keys.latencyMs);
        const double earlier = median(programs[1].keys.latencyMs);
        report_lines::verdict("key to screen median, game / before", now / earlier, "<=", 1,
                              now <= earlier);
    }
    report_lines::verdict("CPU paused (%)", median(game.paused.percent), "<=", 0,
                          median(game.paused.percent) <= 0);
    report_lines::verdict("CPU after the End (%)", median(game.stopped.percent), "<=", 0,
                          median(game.stopped.percent) <= 0);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv,
                     {{"--rounds", 1, options.rounds},
                      {"--presses", 1, options.presses},
                      {"--rest-seconds", 1, options.restSeconds}},
                     {{"--before", options.before}},
                     "[--rounds N] [--presses N] [--rest-seconds N] [--before PROGRAM]"))
        return 2;
    return runDriver("bench_person", [&] { run(options); });
}
