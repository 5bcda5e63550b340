// Median and nearest-rank percentiles over sorted copies of the samples.
#include "Percentiles.h"

#include <algorithm>
#include <cmath>

namespace percentiles {

double median(std::vector<double> samples) {
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    // Four samples give middle 2, so indexes 1 and 2 are averaged; three give middle 1, the centre
    // itself.
    const std::size_t middle = samples.size() / 2;
    if (samples.size() % 2 == 1)
        return samples[middle];
    return (samples[middle - 1] + samples[middle]) / 2;
}

double nearestRank(std::vector<double> samples, double percent) {
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    // For 10 samples, 95 % gives ceil(9.5) = 10, index 9. The clamp lifts rank 0, from 0 %, to 1,
    // so the subtraction cannot wrap.
    const auto rank =
        static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

} // namespace percentiles
