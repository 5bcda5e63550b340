// Median and 95th percentile by nearest rank, as for the tick periods.
#include "RoundTripTimes.h"

#include "Percentiles.h"

#include <algorithm>
#include <cstdio>

void RoundTripTimes::printAndClear(std::uint32_t interval) {
    const double longest =
        microseconds_.empty() ? 0 : *std::max_element(microseconds_.begin(), microseconds_.end());
    std::printf("roundtrip %u %zu %.1f %.1f %.1f\n", interval, microseconds_.size(),
                percentiles::median(microseconds_), percentiles::nearestRank(microseconds_, 95),
                longest);
    microseconds_.clear();
}
