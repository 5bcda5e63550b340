// A WindowTimer keeps its QTimer as a member and does not hand it out, so a tick is recognised as
// a Timer event delivered to an object lying inside the WindowTimer's own storage. The filter sits
// on the application and runs before the QTimer emits, so the stamp precedes the game's handler.
#include "TickRecorder.h"

#include "MonotonicClock.h"
#include "WindowTimer.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

bool livesInside(const QObject* object, const WindowTimer* owner) {
    const auto address = reinterpret_cast<std::uintptr_t>(object);
    const auto start = reinterpret_cast<std::uintptr_t>(owner);
    return address >= start && address < start + sizeof(WindowTimer);
}

} // namespace

TickRecorder::TickRecorder(std::vector<std::pair<std::string, const WindowTimer*>> timers,
                           QObject* parent)
    : QObject(parent) {
    for (auto& [name, timer] : timers)
        series_.push_back({std::move(name), timer, {}, {}});
    QCoreApplication::instance()->installEventFilter(this);
}

void TickRecorder::clear() {
    for (Series& one : series_) {
        one.tickNs.clear();
        one.intervalAtTick.clear();
    }
}

bool TickRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Timer)
        return false;
    const long long now = bench_clock::monotonicNs();
    for (Series& one : series_)
        if (livesInside(watched, one.timer)) {
            one.tickNs.push_back(now);
            one.intervalAtTick.push_back(one.timer->interval());
            break;
        }
    return false;
}
