// Reads the probe's "period" lines and judges each timer by the period it should fire at:
// max(interval, 10) ms, the median within 2 % of it and the 95th percentile within 2 ms.
#include "TimerFidelity.h"

#include "ProbeProcess.h"
#include "ReportLines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr double medianTolerance = 0.02;
constexpr double p95ToleranceMs = 2;
constexpr unsigned shortestPeriodMs = 10;
constexpr int startTimeoutMs = 30'000;

double expectedPeriodMs(unsigned interval) {
    return std::max(interval, shortestPeriodMs);
}

bool medianMet(const PeriodRow& row) {
    const double expected = expectedPeriodMs(row.interval);
    return std::abs(row.medianMs - expected) <= medianTolerance * expected;
}

bool p95Met(const PeriodRow& row) {
    return std::abs(row.p95Ms - expectedPeriodMs(row.interval)) <= p95ToleranceMs;
}

PeriodRow parseRow(const std::string& line) {
    char timer[8] = {};
    PeriodRow row{};
    if (std::sscanf(line.c_str(), "period %7s %u %zu %lf %lf %lf %lf %ld", timer, &row.interval,
                    &row.periods, &row.medianMs, &row.p95Ms, &row.minMs, &row.maxMs,
                    &row.offInterval) != 8)
        throw std::runtime_error("unexpected line from the timer probe: \"" + line + "\"");
    row.timer = timer;
    return row;
}

} // namespace

TimerFidelity runTimerFidelity(const RunContext& context, int secondsPerInterval) {
    ProbeProcess probe(programBesideThis("bench_play_probe"),
                       {"timers", std::to_string(secondsPerInterval)}, context.display,
                       context.stderrFd);
    TimerFidelity figures;
    figures.window = probe.nextLine(startTimeoutMs);
    if (!figures.window.starts_with("playing "))
        throw std::runtime_error("the timer probe did not start a game");
    // Each phase settles for a second before it records.
    const int phaseTimeoutMs = (secondsPerInterval + 1) * 1000 + startTimeoutMs;
    for (std::string line = probe.nextLine(phaseTimeoutMs); line != "done";
         line = probe.nextLine(phaseTimeoutMs)) {
        if (line.empty())
            throw std::runtime_error("the timer probe ended or fell silent");
        figures.rows.push_back(parseRow(line));
    }
    probe.stop();
    return figures;
}

void printTimerFidelity(const TimerFidelity& figures) {
    std::printf("timer periods while the game plays (%s)\n", figures.window.c_str());
    std::printf("%-5s %8s %8s %7s %9s %9s %9s %9s %4s  %-6s %-6s\n", "timer", "interval",
                "expected", "periods", "median", "p95", "min", "max", "off", "median", "p95");
    int met = 0;
    int judged = 0;
    for (const PeriodRow& row : figures.rows) {
        std::printf("%-5s %8u %8.0f %7zu %9.3f %9.3f %9.3f %9.3f %4ld  %-6s %-6s\n",
                    row.timer.c_str(), row.interval, expectedPeriodMs(row.interval), row.periods,
                    row.medianMs, row.p95Ms, row.minMs, row.maxMs, row.offInterval,
                    medianMet(row) ? "met" : "MISSED", p95Met(row) ? "met" : "MISSED");
        // T4, the presentation, keeps its own interval: shown, not judged.
        if (row.timer != "T4") {
            judged += 2;
            met += (medianMet(row) ? 1 : 0) + (p95Met(row) ? 1 : 0);
        }
    }
    std::printf("targets (T1-T3): median within %g %% and p95 within %g ms of max(interval, 10)\n",
                medianTolerance * 100, p95ToleranceMs);
    report_lines::verdict("timer targets met, of all T1-T3 figures", met, "==", judged,
                          met == judged);
    std::fflush(stdout);
}
