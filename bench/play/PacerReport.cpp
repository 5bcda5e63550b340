#include "PacerReport.h"

#include "PaintTally.h"

#include <cstdio>

void PacerReport::tickBegins(std::int64_t lateMicros) {
    lateMicros_.push_back(lateMicros);
    if (lateMicros_.size() < ticksPerLine)
        return;
    paints_.printLine();
    std::printf("late");
    for (std::int64_t micros : lateMicros_)
        std::printf(" %lld", static_cast<long long>(micros));
    std::printf("\n");
    std::fflush(stdout);
    lateMicros_.clear();
}
