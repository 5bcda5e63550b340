// Holds some WindowTimers at one interval after another and prints the periods of their ticks,
// and of one more timer that keeps its own interval.
#pragma once

#include "ThreadSchedule.h"

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TickRecorder;
class WindowTimer;

struct NamedTimer {
    std::string name;
    WindowTimer* timer;
};

class TimerPhases : public QObject {
public:
    // Each interval is held for `settleMs`, then recorded for `recordMs`.
    TimerPhases(QObject* parent, std::vector<NamedTimer> held, NamedTimer ownPace, int settleMs,
                int recordMs);

    // Runs every phase, prints "period ..." and "thread ..." lines and then "done", and ends the
    // application.
    void start() { beginPhase(0); }

private:
    void beginPhase(std::size_t index);
    void endPhase(std::size_t index);

    std::vector<NamedTimer> held_;
    NamedTimer ownPace_;
    TickRecorder* recorder_;
    int settleMs_;
    int recordMs_;
    ThreadSchedule recordedFrom_; // the main thread at the start of the recorded span
};
