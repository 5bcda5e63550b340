#include "RoundTripProbes.h"

#include <algorithm>

namespace {

constexpr std::uint8_t probeKind = 'P';
constexpr std::uint8_t echoKind = 'E';

RoundTripProbes::Message encode(std::uint8_t kind, std::uint32_t clockMs) {
    return {kind, static_cast<std::uint8_t>(clockMs), static_cast<std::uint8_t>(clockMs >> 8),
            static_cast<std::uint8_t>(clockMs >> 16), static_cast<std::uint8_t>(clockMs >> 24)};
}

std::uint32_t clockOf(std::span<const std::uint8_t> bytes) {
    return std::uint32_t{bytes[1]} | std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]} << 16 |
           std::uint32_t{bytes[4]} << 24;
}

} // namespace

std::optional<RoundTripProbes::Message> RoundTripProbes::due(std::uint32_t nowMs) {
    if (lastProbeMs_ && nowMs - *lastProbeMs_ < probeEveryMs)
        return std::nullopt;
    lastProbeMs_ = nowMs;
    return encode(probeKind, nowMs);
}

std::optional<RoundTripProbes::Message> RoundTripProbes::take(std::span<const std::uint8_t> bytes,
                                                              std::uint32_t nowMs) {
    if (bytes.size() != messageBytes)
        return std::nullopt;
    if (bytes[0] == probeKind) {
        if (lastEchoMs_ && nowMs - *lastEchoMs_ < probeEveryMs / 2)
            return std::nullopt;
        lastEchoMs_ = nowMs;
        return encode(echoKind, clockOf(bytes));
    }
    // Unsigned: a clock from the future comes out as a trip of weeks.
    const std::uint32_t trip = nowMs - clockOf(bytes);
    // A trip within the clock's millisecond counts as one, as ENet counts it.
    if (bytes[0] == echoKind && trip <= windowMs)
        trips_[tripCount_++ % keptTrips] = {nowMs, std::max<std::uint32_t>(trip, 1)};
    return std::nullopt;
}

std::uint32_t RoundTripProbes::roundTripMs(std::uint32_t nowMs) const {
    if (tripCount_ == 0)
        return 0;
    std::optional<std::uint32_t> shortest;
    for (std::size_t i = 0; i < std::min(tripCount_, keptTrips); ++i)
        if (nowMs - trips_[i].arrivedMs <= windowMs)
            shortest = std::min(shortest.value_or(trips_[i].ms), trips_[i].ms);
    return shortest.value_or(trips_[(tripCount_ - 1) % keptTrips].ms);
}
