// Reads the probe's "period" and "thread" lines and judges each of the game's timers by the period
// it should fire at: max(interval, 10) ms, the median within 2 % of it and the 95th percentile
// within 2 ms.
#include "TimerFidelity.h"

#include "ProbeProcess.h"
#include "ReportLines.h"
#include "TimerRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

// Runs the timer probe as a child process, turns its output lines into rows until it says "done",
// and prints the rows of two or three runs side by side. Rows keep the order in which they arrive,
// and the table pairs runs by that position alone, so the runs must go through the same timers and
// intervals in the same order. Only the game's rows are judged; the other runs are there for
// comparison.
constexpr double medianTolerance = 0.02;
constexpr double p95ToleranceMs = 2;
constexpr int lineTimeoutMs = 30'000;

double expectedPeriodMs(unsigned interval) {
    return timer_rules::effectivePeriodMs(interval);
}

// The tolerance scales with the expected period: at interval 13 the median may be 0.26 ms off, at
// interval 5 the expected period is 10 and it may be 0.2 ms off.
bool medianMet(const PeriodRow& row) {
    const double expected = expectedPeriodMs(row.interval);
    return std::abs(row.medianMs - expected) <= medianTolerance * expected;
}

// A fixed margin on both sides: at interval 13 a 95th percentile of 10.5 ms misses just as 15.5 ms
// does.
bool p95Met(const PeriodRow& row) {
    return std::abs(row.p95Ms - expectedPeriodMs(row.interval)) <= p95ToleranceMs;
}

const char* mark(bool met) {
    return met ? "met" : "MISSED";
}

void readLine(const std::string& line, TimerFidelity& figures) {
    // Seven characters and the terminator, matching the %7s below; widen both together.
    char timer[8] = {};
    PeriodRow period{};
    ThreadRow thread{};
    // The leading word tells the two kinds of line apart, and only a full count of conversions
    // accepts a row, so a line cut short is not stored half filled.
    if (std::sscanf(line.c_str(), "period %7s %u %zu %lf %lf %lf %lf %ld", timer, &period.interval,
                    &period.periods, &period.medianMs, &period.p95Ms, &period.minMs, &period.maxMs,
                    &period.offInterval) == 8) {
        period.timer = timer;
        figures.periods.push_back(period);
    } else if (std::sscanf(line.c_str(), "thread %u %lf %lf %lf", &thread.interval,
                           &thread.onCpuMsPerSecond, &thread.waitingMsPerSecond,
                           &thread.meanWaitUs) == 4) {
        figures.threads.push_back(thread);
    } else {
        // Stops the run, since a skipped line would shift the later rows against those of the
        // other runs.
        throw std::runtime_error("unexpected line from the timer probe: \"" + line + "\"");
    }
}

} // namespace

TimerFidelity runTimerFidelity(const RunContext& context, const std::string& probePath,
                               const char* which, int secondsPerInterval) {
    ProbeProcess probe(probePath, {"timers", which, std::to_string(secondsPerInterval)},
                       context.display, context.stderrFd);
    TimerFidelity figures;
    figures.description = probe.waitForReady();
    // Each phase settles for a second before it records.
    const int phaseTimeoutMs = (secondsPerInterval + 1) * 1000 + lineTimeoutMs;
    // A phase's lines come together at its end, so one wait may span the whole phase: with 10 s
    // per interval the limit is 41,000 ms.
    for (std::string line = probe.nextLine(phaseTimeoutMs); line != "done";
         line = probe.nextLine(phaseTimeoutMs)) {
        // readLine would reject an empty line too, but as an unexpected line rather than a silent
        // probe.
        if (line.empty())
            throw std::runtime_error("the timer probe ended or fell silent");
        readLine(line, figures);
    }
    probe.stop();
    return figures;
}

void printTimerFidelity(const TimerFidelity& game, const TimerFidelity& bare,
                        const TimerFidelity& before) {
    const bool withBefore = !before.periods.empty();
    std::printf("game:   %s\nbare:   %s\n", game.description.c_str(), bare.description.c_str());
    if (withBefore)
        std::printf("before: %s\n", before.description.c_str());
    std::printf("tick periods (ms)   %-44s %-17s %-17s %s\n",
                "----------------- game ------------------", "----- bare ------",
                withBefore ? "---- before -----" : "", "game verdicts");
    std::printf("%-5s %8s %8s %7s %8s %8s %8s %8s %4s %8s %8s %8s %8s  %-6s %-6s\n", "timer",
                "interval", "expected", "periods", "median", "p95", "min", "max", "off", "median",
                "p95", "median", "p95", "median", "p95");
    int met = 0;
    int judged = 0;
    for (std::size_t i = 0; i < game.periods.size(); ++i) {
        const PeriodRow& row = game.periods[i];
        // A run with fewer rows, or no earlier build at all, shows zeros in its columns.
        const PeriodRow idle = i < bare.periods.size() ? bare.periods[i] : PeriodRow{};
        const PeriodRow earlier = i < before.periods.size() ? before.periods[i] : PeriodRow{};
        // T4, the presentation, keeps its own interval: shown, not judged.
        const bool judge = row.timer != "T4";
        std::printf("%-5s %8u %8.0f %7zu %8.3f %8.3f %8.3f %8.3f %4ld %8.3f %8.3f %8.3f %8.3f  "
                    "%-6s %-6s\n",
                    row.timer.c_str(), row.interval, expectedPeriodMs(row.interval), row.periods,
                    row.medianMs, row.p95Ms, row.minMs, row.maxMs, row.offInterval, idle.medianMs,
                    idle.p95Ms, earlier.medianMs, earlier.p95Ms, judge ? mark(medianMet(row)) : "-",
                    judge ? mark(p95Met(row)) : "-");
        if (judge) {
            // Two figures per judged row: T1 to T3 at four intervals make 24.
            judged += 2;
            met += (medianMet(row) ? 1 : 0) + (p95Met(row) ? 1 : 0);
        }
    }
    std::printf(
        "\nmain thread while recording, ms per s on a CPU / ms per s waiting for one / mean "
        "wait per run (us)\n");
    std::printf("%8s %-26s %-26s %-26s\n", "interval", "game", "bare", withBefore ? "before" : "");
    for (std::size_t i = 0; i < game.threads.size(); ++i) {
        std::printf("%8u", game.threads[i].interval);
        // The order here must match the column headings printed above.
        for (const TimerFidelity* figures : {&game, &bare, &before}) {
            const ThreadRow row = i < figures->threads.size() ? figures->threads[i] : ThreadRow{};
            std::printf(" %7.2f / %7.2f / %6.1f", row.onCpuMsPerSecond, row.waitingMsPerSecond,
                        row.meanWaitUs);
        }
        std::printf("\n");
    }
    // The tolerances come from the constants the checks use, while the 10 is plain text and must
    // be changed by hand.
    std::printf("\ntargets (T1-T3 of the game): median within %g %% and p95 within %g ms of "
                "max(interval, 10)\n",
                medianTolerance * 100, p95ToleranceMs);
    report_lines::verdict("figures met, of all T1-T3 medians and p95s", met, "==", judged,
                          met == judged);
    std::fflush(stdout);
}
