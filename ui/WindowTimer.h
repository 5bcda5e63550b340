// A periodic timer of a window on the real clock, with the timer service's rules (TimerRules.h):
// the key binding window's capture timer and the main window's presentation tick.
#pragma once

#include "TimerRules.h"

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

class WindowTimer : public QObject {
public:
    WindowTimer(std::uint32_t intervalMs, bool enabled, std::function<void()> onTick,
                QObject* parent = nullptr);

    bool enabled() const { return setting_.enabled(); }
    void setEnabled(bool enabled);
    // The interval as set: 1 stays 1, though it fires every 10 ms.
    std::uint32_t interval() const { return setting_.interval(); }
    void setInterval(std::uint32_t intervalMs);

    // How often it really fires, and the time left to its next tick (-1 when it does not run).
    int periodMs() const { return timer_.isActive() ? timer_.interval() : 0; }
    int remainingMs() const { return timer_.remainingTime(); }

private:
    void restart();

    QTimer timer_;
    TimerSetting setting_;
};
