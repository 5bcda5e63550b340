// Each phase sets the held timers to one interval, waits for the new period to settle, records,
// and prints one line per timer:
//   period <timer> <interval> <periods> <median ms> <p95 ms> <min ms> <max ms> <ticks off interval>
// where the last figure counts ticks that came while the timer's interval was not the one held;
// then one line on the main thread over the recorded span (see ThreadSchedule):
//   thread <interval> <on CPU ms/s> <run-queue wait ms/s> <mean wait per run us>
// nothing else.
#include "TimerPhases.h"

#include "GameTerms.h"
#include "Percentiles.h"
#include "ThreadSchedule.h"
#include "TickRecorder.h"
#include "TimerRules.h"
#include "WindowTimer.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// T1's own request below the timer service's floor, the floor itself, one between, and T2's and
// T3's starting interval.
constexpr std::array<std::uint32_t, 4> heldIntervals{
    controlIntervalMs, timer_rules::minimumPeriodMs, 13, motionIntervalMs};

void printSeries(const TickRecorder::Series& series, std::uint32_t held) {
    std::vector<double> periodsMs;
    for (std::size_t i = 1; i < series.tickNs.size(); ++i)
        periodsMs.push_back(static_cast<double>(series.tickNs[i] - series.tickNs[i - 1]) / 1e6);
    const auto off = std::count_if(series.intervalAtTick.begin(), series.intervalAtTick.end(),
                                   [held](std::uint32_t interval) { return interval != held; });
    const auto [low, high] = std::minmax_element(periodsMs.begin(), periodsMs.end());
    std::printf("period %s %u %zu %.3f %.3f %.3f %.3f %ld\n", series.name.c_str(), held,
                periodsMs.size(), percentiles::median(periodsMs),
                percentiles::nearestRank(periodsMs, 95), periodsMs.empty() ? 0.0 : *low,
                periodsMs.empty() ? 0.0 : *high, static_cast<long>(off));
}

std::vector<std::pair<std::string, const WindowTimer*>> watched(const std::vector<NamedTimer>& held,
                                                                const NamedTimer& ownPace) {
    std::vector<std::pair<std::string, const WindowTimer*>> timers;
    for (const NamedTimer& one : held)
        timers.emplace_back(one.name, one.timer);
    timers.emplace_back(ownPace.name, ownPace.timer);
    return timers;
}

} // namespace

TimerPhases::TimerPhases(QObject* parent, std::vector<NamedTimer> held, NamedTimer ownPace,
                         int settleMs, int recordMs)
    : QObject(parent), held_(std::move(held)), ownPace_(std::move(ownPace)),
      recorder_(new TickRecorder(watched(held_, ownPace_), this)), settleMs_(settleMs),
      recordMs_(recordMs) {}

void TimerPhases::beginPhase(std::size_t index) {
    for (const NamedTimer& one : held_)
        one.timer->setInterval(heldIntervals[index]);
    QTimer::singleShot(settleMs_, this, [this, index] {
        recorder_->clear();
        recordedFrom_ = ThreadSchedule::ofThisThread();
        QTimer::singleShot(recordMs_, this, [this, index] { endPhase(index); });
    });
}

void TimerPhases::endPhase(std::size_t index) {
    const ThreadSchedule recordedTo = ThreadSchedule::ofThisThread();
    for (const TickRecorder::Series& series : recorder_->series())
        printSeries(series, series.timer == ownPace_.timer ? ownPace_.timer->interval()
                                                           : heldIntervals[index]);
    printThreadLine(heldIntervals[index], recordedFrom_, recordedTo);
    std::fflush(stdout);
    if (index + 1 < heldIntervals.size()) {
        beginPhase(index + 1);
        return;
    }
    std::printf("done\n");
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
