// The random numbers of play: uniform whole numbers, from a generator re-seeded from a clock.
#pragma once

#include <cstdint>
#include <functional>

class Random {
public:
    virtual ~Random() = default;
    virtual void reseedFromClock() = 0;
    // A number from 1 to n, each equally likely; n is at least 1.
    virtual std::uint32_t oneTo(std::uint32_t n) = 0;
};

// A 32-bit linear congruential generator whose seed is the low 32 bits of a clock's reading: the
// match's virtual clock mixed with its seed, never a wall clock.
class ClockSeededRandom : public Random {
public:
    using Clock = std::function<std::uint64_t()>;

    explicit ClockSeededRandom(Clock clock) : clock_(std::move(clock)) {}
    void reseedFromClock() override { seed_ = static_cast<std::uint32_t>(clock_()); }
    std::uint32_t oneTo(std::uint32_t n) override;

    // The generator's whole state, for a snapshot of a match.
    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }

private:
    Clock clock_;
    std::uint32_t seed_ = 0;
};
