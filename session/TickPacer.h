// When control ticks fall due, on a clock of microseconds that the caller reads: each tick one
// period after the one before, the period being the session's to say (10 ms, a little longer
// while a network side lets the other catch up). After a stall at most mostTicksAtOnce run at
// once and the rest are let go, so that a program that was held up does not race to catch up. It
// reads no clock itself: the game gives it the real one, tests and benchmarks a simulated one.
#pragma once

#include <cstdint>
#include <functional>

class TickPacer {
public:
    static constexpr int mostTicksAtOnce = 4;
    // Runs one control tick; returns the period before the next, in microseconds.
    using RunTick = std::function<std::uint32_t()>;
    // How long after its due time a tick began, in microseconds.
    using LatenessObserver = std::function<void(std::int64_t lateMicros)>;

    // The next tick falls due at nowMicros.
    void start(std::int64_t nowMicros) { nextDueMicros_ = nowMicros; }
    // Runs each tick due by nowMicros, oldest first, at most mostTicksAtOnce (the next is then due
    // at once); returns how many ran.
    int runDue(std::int64_t nowMicros, const RunTick& runTick);
    std::int64_t nextDueMicros() const { return nextDueMicros_; }

    void setLatenessObserver(LatenessObserver observer) { lateness_ = std::move(observer); }

private:
    std::int64_t nextDueMicros_ = 0;
    LatenessObserver lateness_;
};
