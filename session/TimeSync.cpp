#include "TimeSync.h"

#include "Match.h"

#include <algorithm>

namespace {

constexpr std::uint32_t tickMicros = controlTickMs * 1000;
// The most a side slows down to let the other catch up, per tick it is ahead.
constexpr double slowdownPerTick = 0.01;
constexpr double largestSlowdown = 0.03;
// Weight of a new advantage reading in its running average.
constexpr double advantageSmoothing = 1.0 / 16;

} // namespace

void TimeSync::heard(std::uint32_t peerTick, std::int8_t advantage) {
    if (peerTick < peerTick_)
        return;
    peerTick_ = peerTick;
    remoteAdvantage_ += (advantage - remoteAdvantage_) * advantageSmoothing;
}

std::int8_t TimeSync::advantageAt(std::uint64_t next) {
    const auto ahead = static_cast<double>(next) - static_cast<double>(peerTick_);
    const auto advantage = static_cast<std::int8_t>(std::clamp(ahead, -128.0, 127.0));
    localAdvantage_ += (advantage - localAdvantage_) * advantageSmoothing;
    return advantage;
}

std::uint32_t TimeSync::tickPeriodMicros() const {
    // Each side's advantage holds the same delay of the link, so half their difference is how far
    // this side runs ahead.
    const double ahead = (localAdvantage_ - remoteAdvantage_) / 2;
    const double slowdown = std::clamp(ahead * slowdownPerTick, 0.0, largestSlowdown);
    return static_cast<std::uint32_t>(tickMicros * (1 + slowdown));
}
