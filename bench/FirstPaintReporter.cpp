// Notes the first paint of a widget and prints its monotonic time in nanoseconds.
#include "FirstPaintReporter.h"

#include "MonotonicClock.h"

#include <QEvent>
#include <QWidget>
#include <cstdio>

FirstPaintReporter::FirstPaintReporter(QWidget& widget) : QObject(&widget) {
    widget.installEventFilter(this);
}

bool FirstPaintReporter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !reported_) {
        // Read the clock first, so printing costs nothing to the figure.
        const long long now = bench_clock::monotonicNs();
        reported_ = true;
        watched->removeEventFilter(this);
        std::printf("%lld\n", now);
        std::fflush(stdout);
    }
    return false;
}
