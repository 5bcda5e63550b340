// T1 starts at 1 ms, T2 and T3 at 25 ms and T4 at 20 ms, as in a new game.
#include "BareTimers.h"

#include "GameTerms.h"
#include "TimerPhases.h"
#include "WindowTimer.h"

#include <QApplication>
#include <cstdio>

namespace {
constexpr int settleMs = 1000;
}

int runBareTimers(const char* program, int secondsPerInterval) {
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    QApplication application(argc, argv);
    const auto idle = [] {};
    WindowTimer t1(controlIntervalMs, true, idle), t2(motionIntervalMs, true, idle);
    WindowTimer t3(motionIntervalMs, true, idle), t4(presentationIntervalMs, true, idle);
    std::printf("ready bare: four WindowTimers with empty handlers, no window\n");
    std::fflush(stdout);
    TimerPhases phases(&application, {{"T1", &t1}, {"T2", &t2}, {"T3", &t3}}, {"T4", &t4}, settleMs,
                       secondsPerInterval * 1000);
    phases.start();
    return QApplication::exec();
}
