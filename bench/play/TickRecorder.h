// Timestamps every tick of chosen WindowTimers while the game runs, without touching their
// handlers.
#pragma once

#include <QObject>
#include <cstdint>
#include <string>
#include <vector>

class WindowTimer;

class TickRecorder : public QObject {
public:
    struct Series {
        std::string name;
        const WindowTimer* timer;
        std::vector<long long> tickNs;             // CLOCK_MONOTONIC at each tick
        std::vector<std::uint32_t> intervalAtTick; // the interval set when the tick came
    };

    // Watches the application's events from now on for the ticks of `timers`.
    TickRecorder(std::vector<std::pair<std::string, const WindowTimer*>> timers, QObject* parent);

    // Forgets every tick recorded so far.
    void clear();
    const std::vector<Series>& series() const { return series_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<Series> series_;
};
