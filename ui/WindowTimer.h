// A periodic timer of a window that behaves like the window system's timers the game was made for:
// intervals below 10 ms run at 10 ms; setting the same interval again, or enabling an enabled
// timer, leaves the pending tick alone; a new interval restarts the period.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

class WindowTimer : public QObject {
public:
    WindowTimer(std::uint32_t intervalMs, bool enabled, std::function<void()> onTick,
                QObject* parent = nullptr);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // The interval as set: 1 stays 1, though it fires every 10 ms.
    std::uint32_t interval() const { return interval_; }
    void setInterval(std::uint32_t intervalMs);

    // How often it really fires, and the time left to its next tick (-1 when it does not run).
    int periodMs() const { return timer_.isActive() ? timer_.interval() : 0; }
    int remainingMs() const { return timer_.remainingTime(); }

private:
    void restart();

    QTimer timer_;
    std::uint32_t interval_;
    bool enabled_;
};
