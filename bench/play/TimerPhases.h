// Holds T1, T2 and T3 at one interval after another while the game plays, and prints the periods
// of their ticks and of the presentation timer T4.
#pragma once

#include <QObject>
#include <cstddef>

class TForm1;
class TickRecorder;

class TimerPhases : public QObject {
public:
    // Each interval is held for `settleMs`, then recorded for `recordMs`.
    TimerPhases(TForm1& form, int settleMs, int recordMs);

    // Runs every phase, prints "period ..." lines and then "done", and ends the application.
    void start() { beginPhase(0); }

private:
    void beginPhase(std::size_t index);
    void endPhase(std::size_t index);

    TForm1& form_;
    TickRecorder* recorder_;
    int settleMs_;
    int recordMs_;
};
