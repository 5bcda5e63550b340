// The round trip of a link as it is now, from small probes that the two sides echo to each other:
// every 250 ms a probe carries the sender's clock, the other side sends it straight back, and the
// figure is the shortest trip of the last two seconds. A stall or a queue only makes trips longer,
// so the shortest recent one is the link's own, and one stall is forgotten as soon as a probe has
// gone through after it (ENet's own figure, a slow mean over its acknowledgements, took ten seconds
// to forget a stall of three). Plain C++: the caller gives the time and carries the bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

class RoundTripProbes {
public:
    static constexpr std::uint32_t probeEveryMs = 250;
    static constexpr std::uint32_t windowMs = 2000;
    // A probe or an echo: its kind, then the prober's clock in milliseconds (little-endian).
    static constexpr std::size_t messageBytes = 5;
    using Message = std::array<std::uint8_t, messageBytes>;

    // The probe to send now, when one is due.
    std::optional<Message> due(std::uint32_t nowMs);
    // A message from the other side: for a probe, the echo to send back (one in half a probe
    // period at most: an honest side probes no faster, and a flood of probes gets no flood of
    // echoes); an echo's trip is kept (an echo older than the window, or from the future, is not);
    // anything else is dropped.
    std::optional<Message> take(std::span<const std::uint8_t> bytes, std::uint32_t nowMs);
    // The shortest trip among the echoes of the last windowMs (1 ms at least); before the first
    // of those, the newest trip; 0 before any.
    std::uint32_t roundTripMs(std::uint32_t nowMs) const;

private:
    struct Trip {
        std::uint32_t arrivedMs = 0;
        std::uint32_t ms = 0;
    };
    // Enough for every echo of a window, and more.
    static constexpr std::size_t keptTrips = 16;

    std::optional<std::uint32_t> lastProbeMs_;
    std::optional<std::uint32_t> lastEchoMs_;
    std::array<Trip, keptTrips> trips_{};
    std::size_t tripCount_ = 0;
};
