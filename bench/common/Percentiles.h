// Summary figures of a set of samples.
#pragma once

#include <vector>

namespace percentiles {

// The middle value (mean of the two middle ones for an even count); 0 for no samples.
double median(std::vector<double> samples);

// Nearest-rank percentile: the smallest sample with at least `percent` % of samples at or below
// it; 0 for no samples.
double nearestRank(std::vector<double> samples, double percent);

} // namespace percentiles
