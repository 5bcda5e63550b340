// A timer alternates stop and start, so the event loop runs and the game's timers keep polling
// between them, as between a player's commands.
#include "ListenCycles.h"

#include "MonotonicClock.h"
#include "Percentiles.h"
#include "ReportLines.h"

#include <cstdio>
#include <utility>

ListenCycles::ListenCycles(KeyStateSource& source, cdkeyboard& keyboard, int cycles, int spacingMs)
    : source_(source), keyboard_(keyboard), cycles_(cycles) {
    timer_.setInterval(spacingMs);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { step(); });
}

void ListenCycles::run(std::function<void(const char*)> done) {
    done_ = std::move(done);
    timer_.start();
}

void ListenCycles::step() {
    const long long before = bench_clock::monotonicNs();
    // Listening now: this step is a Pause or End, the next one a New or resume.
    const bool stopping = stopUs_.size() == startUs_.size();
    if (stopping) {
        source_.setListening(false);
    } else {
        source_.setListening(true);
        InputClear(keyboard_);
        KeyboardPoll(keyboard_);
    }
    const double us = static_cast<double>(bench_clock::monotonicNs() - before) / 1e3;
    (stopping ? stopUs_ : startUs_).push_back(us);
    if (static_cast<int>(startUs_.size()) < cycles_)
        return;
    timer_.stop();
    char line[160];
    std::snprintf(line, sizeof line, "listen %zu %.1f %.1f %.1f %.1f %.1f %.1f", startUs_.size(),
                  percentiles::median(startUs_), percentiles::nearestRank(startUs_, 95),
                  report_lines::largest(startUs_), percentiles::median(stopUs_),
                  percentiles::nearestRank(stopUs_, 95), report_lines::largest(stopUs_));
    done_(line);
}
