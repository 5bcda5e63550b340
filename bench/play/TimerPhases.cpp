// Each phase sets the three game timers to one interval (T4 keeps its 20 ms), waits for the new
// period to settle, records, and prints one line per timer:
//   period <timer> <interval> <periods> <median ms> <p95 ms> <min ms> <max ms> <ticks off interval>
// where the last figure counts ticks that came while the timer's interval was not the one held.
#include "TimerPhases.h"

#include "Percentiles.h"
#include "TForm1.h"
#include "TickRecorder.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr std::array<std::uint32_t, 4> heldIntervals{1, 10, 13, 25};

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

} // namespace

TimerPhases::TimerPhases(TForm1& form, int settleMs, int recordMs)
    : QObject(&form), form_(form),
      recorder_(new TickRecorder(
          {{"T1", &form.T1}, {"T2", &form.T2}, {"T3", &form.T3}, {"T4", &form.T4}}, this)),
      settleMs_(settleMs), recordMs_(recordMs) {}

void TimerPhases::beginPhase(std::size_t index) {
    const std::uint32_t interval = heldIntervals[index];
    form_.T1.setInterval(interval);
    form_.T2.setInterval(interval);
    form_.T3.setInterval(interval);
    QTimer::singleShot(settleMs_, this, [this, index] {
        recorder_->clear();
        QTimer::singleShot(recordMs_, this, [this, index] { endPhase(index); });
    });
}

void TimerPhases::endPhase(std::size_t index) {
    for (const TickRecorder::Series& series : recorder_->series())
        printSeries(series, series.timer == &form_.T4 ? form_.T4.interval() : heldIntervals[index]);
    std::fflush(stdout);
    if (index + 1 < heldIntervals.size()) {
        beginPhase(index + 1);
        return;
    }
    std::printf("done\n");
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
