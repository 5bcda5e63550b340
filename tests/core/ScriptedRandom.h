// Random numbers for tests: each draw takes the next scripted value and records the bound asked
// for.
#pragma once

#include "Random.h"

#include <deque>
#include <vector>

class ScriptedRandom : public Random {
public:
    std::deque<std::uint32_t> values;
    std::vector<std::uint32_t> bounds;
    int reseeds = 0;

    void reseedFromClock() override { ++reseeds; }
    // The next scripted value, or the bound itself once the script is used up.
    std::uint32_t oneTo(std::uint32_t n) override {
        bounds.push_back(n);
        if (values.empty())
            return n;
        const std::uint32_t value = values.front();
        values.pop_front();
        return value;
    }
};
