// Key to screen: how long from a paddle key going down to the X server holding a frame with the
// paddle moved, for the real game and, with --before, an earlier build of it, in one run under an
// Xvfb of its own. Each program in turn (rotating order each round) is started, given the focus
// and F2, and its left paddle's key pressed as a person does (held 150 to 250 ms, 300 to 600 ms
// apart, up when the paddle is below where it started, down otherwise); from the press the
// server's pixels of the paddle's column are read every 0.2 ms until the paddle has moved.
// Usage: bench_key_screen [--rounds N] [--presses N] [--before PROGRAM]
#include "BenchSession.h"
#include "MachineInfo.h"
#include "MonotonicClock.h"
#include "Options.h"
#include "Percentiles.h"
#include "ProbeProcess.h"
#include "ReportLines.h"
#include "ScreenWatch.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <thread>

namespace {

using std::chrono::milliseconds;

constexpr int windowTimeoutMs = 30'000;
constexpr auto startUpSettle = milliseconds(1000);
constexpr auto newGameSettle = milliseconds(1000);
constexpr auto readingInterval = std::chrono::microseconds(200);
// A reading with the ball over the paddle finds no paddle: wait for the ball to pass.
constexpr auto ballPassing = milliseconds(20);
constexpr int readingsForAPaddle = 100;

struct Program {
    const char* name;
    std::string path;
    std::vector<double> latencyMs{};
    int unseen = 0; // presses whose hold ended with the paddle still where it was
};

long long msSince(long long startNs) {
    return (bench_clock::monotonicNs() - startNs) / 1'000'000;
}

void press(ScreenWatch& watch, const char* key, milliseconds hold) {
    watch.key(key, true);
    std::this_thread::sleep_for(hold);
    watch.key(key, false);
}

int paddleTop(ScreenWatch& watch) {
    for (int reading = 0; reading < readingsForAPaddle; ++reading) {
        if (const std::optional<int> top = watch.leftPaddleTop())
            return *top;
        std::this_thread::sleep_for(ballPassing);
    }
    throw std::runtime_error("the left paddle is not to be seen on the screen");
}

// One press: the time from the key going down to the first reading with the paddle moved.
void pressOnce(ScreenWatch& watch, Program& program, int startTop, std::mt19937& random) {
    const int before = paddleTop(watch);
    const char* key = before > startTop ? "a" : "z";
    const milliseconds hold(std::uniform_int_distribution(150, 250)(random));
    const long long downNs = bench_clock::monotonicNs();
    watch.key(key, true);
    bool seen = false;
    while (msSince(downNs) < hold.count()) {
        if (!seen) {
            const std::optional<int> top = watch.leftPaddleTop();
            if (top && *top != before) {
                program.latencyMs.push_back(
                    static_cast<double>(bench_clock::monotonicNs() - downNs) / 1e6);
                seen = true;
            }
        }
        std::this_thread::sleep_for(readingInterval);
    }
    watch.key(key, false);
    if (!seen)
        ++program.unseen;
    std::this_thread::sleep_for(milliseconds(std::uniform_int_distribution(300, 600)(random)));
}

void measureRound(Program& program, const RunContext& context, ScreenWatch& watch, int presses,
                  std::mt19937& random) {
    ProbeProcess game(program.path, {}, context.display, context.stderrFd);
    watch.focusWindowOf(game.pid(), windowTimeoutMs);
    std::this_thread::sleep_for(startUpSettle);
    press(watch, "F2", milliseconds(200));
    std::this_thread::sleep_for(newGameSettle);
    const int startTop = paddleTop(watch);
    for (int i = 0; i < presses; ++i)
        pressOnce(watch, program, startTop, random);
    game.stop();
}

void printProgram(const Program& program) {
    std::vector<double> sorted = program.latencyMs;
    std::printf("%-8s %6zu %6d %8.2f %8.2f %8.2f %8.2f %8.2f  %s\n", program.name, sorted.size(),
                program.unseen, percentiles::nearestRank(sorted, 10), percentiles::median(sorted),
                percentiles::nearestRank(sorted, 90), percentiles::nearestRank(sorted, 95),
                report_lines::largest(sorted), program.path.c_str());
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 3;
    int presses = 40;
    std::string before;
    if (!readOptions(argc, argv, {{"--rounds", 1, rounds}, {"--presses", 1, presses}},
                     {{"--before", before}}, "[--rounds N] [--presses N] [--before PROGRAM]"))
        return 2;
    return runDriver("bench_key_screen", [&] {
        BenchSession session("1280x1024x24");
        ScreenWatch watch(session.context().display);
        std::vector<Program> programs{{"game", MYACHEBOY_PROGRAM}};
        if (!before.empty())
            programs.push_back({"before", before});
        std::mt19937 random(1);
        std::printf("%d round(s) of %d presses per program, in rotating order\n", rounds, presses);
        printLoad("before");
        for (int round = 0; round < rounds; ++round)
            for (std::size_t k = 0; k < programs.size(); ++k)
                measureRound(programs[(round + k) % programs.size()], session.context(), watch,
                             presses, random);
        printLoad("after");
        std::printf("\nkey down to the paddle moved on the screen (ms)\n%-8s %6s %6s %8s %8s %8s "
                    "%8s %8s\n",
                    "program", "seen", "unseen", "p10", "median", "p90", "p95", "max");
        for (const Program& program : programs)
            printProgram(program);
        if (programs.size() > 1) {
            const double game = percentiles::median(programs[0].latencyMs);
            const double earlier = percentiles::median(programs[1].latencyMs);
            std::printf("\n");
            report_lines::verdict("game median / before median", game / earlier, "<=", 1,
                                  game <= earlier);
        }
    });
}
