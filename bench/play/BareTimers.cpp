// T1 starts at 1 ms, T2 and T3 at 25 ms and T4 at 20 ms, as in a new game. With `readKeymap` T1
// reads the key states through the game's own X11 source (one round trip to the X server), drops
// them at once and keeps how long the read took (see RoundTripTimes).
#include "BareTimers.h"

#include "RoundTripTimes.h"
#include "TimerPhases.h"
#include "WindowTimer.h"
#include "X11KeymapSource.h"

#include <QApplication>
#include <cstdio>

namespace {
constexpr int settleMs = 1000;
}

int runBareTimers(const char* program, int secondsPerInterval, bool readKeymap) {
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    QApplication application(argc, argv);
    X11KeymapSource keymap(X11KeymapSource::applicationConnection());
    RoundTripTimes roundTrips;
    const auto idle = [] {};
    const auto control = [&keymap, &roundTrips, readKeymap] {
        KeyStates states{};
        if (readKeymap)
            roundTrips.time([&] { keymap.readKeyStates(states); });
    };
    WindowTimer t1(1, true, control), t2(25, true, idle), t3(25, true, idle), t4(20, true, idle);
    std::printf("ready bare: four WindowTimers, no window, T1 %s\n",
                readKeymap ? "reading the X key map" : "empty");
    std::fflush(stdout);
    TimerPhases phases(&application, {{"T1", &t1}, {"T2", &t2}, {"T3", &t3}}, {"T4", &t4}, settleMs,
                       secondsPerInterval * 1000);
    if (readKeymap)
        phases.setPhaseReport(
            [&roundTrips](std::uint32_t interval) { roundTrips.printAndClear(interval); });
    phases.start();
    return QApplication::exec();
}
