// How a person presses a run of keys: each held 150 to 250 ms, these in turn, and a short pause
// after letting go before the next.
#pragma once

#include <cstddef>
#include <iterator>

constexpr int personHoldsMs[] = {200, 150, 250};
constexpr int personPauseMs = 100;

// How long a person holds the `index`th key of a run.
constexpr int personHoldMs(std::size_t index) {
    return personHoldsMs[index % std::size(personHoldsMs)];
}
