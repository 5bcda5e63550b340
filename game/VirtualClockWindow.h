// The schedule every match runs on: the main window as the game's rules see it, on a virtual
// millisecond clock that fires the game's three timers in time order with the timer service's
// rules (TimerRules.h), so that "advance two seconds" gives exactly the ticks of two seconds of
// play. Nothing here reads a wall clock or draws.
#pragma once

#include "GameWindow.h"
#include "TimerRules.h"

#include <array>
#include <cstdint>
#include <functional>

class VirtualClockWindow : public GameWindow {
    struct Timer {
        TimerSetting setting;
        std::uint64_t due = 0;
    };

public:
    using TickHandler = std::function<void(GameTimer)>;

    // Everything of the window that the game's rules read or write: the clock, the three timers,
    // the size, the border and the Pause mark. Copies by value, for a snapshot of a match.
    struct Clock {
        std::array<Timer, 3> timers{Timer{{controlIntervalMs, false}},
                                    Timer{{motionIntervalMs, false}},
                                    Timer{{motionIntervalMs, false}}};
        std::uint64_t now = 0;
        std::int32_t width = designOuterWidth;
        std::int32_t height = designOuterHeight;
        BorderStyle border = BorderStyle::Sizeable;
        bool pauseChecked = false;
        // Whether a control tick has written the scores into their items.
        bool scoresWritten = false;
    };

    VirtualClockWindow(std::int32_t width = designOuterWidth,
                       std::int32_t height = designOuterHeight) {
        clock_.width = width;
        clock_.height = height;
    }

    // Runs on every tick: normally the game's own handler for that timer.
    void setTickHandler(TickHandler handler) { onTick_ = std::move(handler); }
    // Runs after every tick, for checks.
    void setAfterTick(TickHandler check) { afterTick_ = std::move(check); }

    // Moves the clock forward, firing every tick that falls due, in time order.
    void advance(std::uint64_t milliseconds);
    // Fires the next tick that falls due, however far away; false when no timer runs.
    bool step();
    std::uint64_t now() const { return clock_.now; }

    const Clock& clock() const { return clock_; }
    void restore(const Clock& clock) { clock_ = clock; }

    void resize(std::int32_t width, std::int32_t height) {
        clock_.width = width;
        clock_.height = height;
    }
    BorderStyle borderStyle() const { return clock_.border; }
    const std::string& scoreCaption(ScoreItem item) const {
        return captions_[static_cast<std::size_t>(item)];
    }
    int captionWrites() const { return captionWrites_; }
    bool closed() const { return closed_; }

    bool timerEnabled(GameTimer timer) const override {
        return clock_.timers[index(timer)].setting.enabled();
    }
    void setTimerEnabled(GameTimer timer, bool enabled) override;
    std::uint32_t timerInterval(GameTimer timer) const override {
        return clock_.timers[index(timer)].setting.interval();
    }
    void setTimerInterval(GameTimer timer, std::uint32_t milliseconds) override;
    std::int32_t outerWidth() const override { return clock_.width; }
    std::int32_t outerHeight() const override { return clock_.height; }
    void setBorderStyle(BorderStyle style) override { clock_.border = style; }
    void showScore(ScoreItem item, std::int64_t score) override;
    bool pauseChecked() const override { return clock_.pauseChecked; }
    void setPauseChecked(bool checked) override { clock_.pauseChecked = checked; }
    void closeMainWindow() override { closed_ = true; }

private:
    static std::size_t index(GameTimer timer) { return static_cast<std::size_t>(timer); }
    void restart(Timer& timer);
    // The timer that falls due first (the lowest-numbered on a tie); null when none runs.
    Timer* nextDue();
    void fire(Timer& timer);

    Clock clock_;
    std::array<std::string, 2> captions_{playerNames[0], playerNames[1]};
    int captionWrites_ = 0;
    bool closed_ = false;
    TickHandler onTick_;
    TickHandler afterTick_;
};
