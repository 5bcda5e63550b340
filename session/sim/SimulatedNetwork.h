// Two machines' link in one process, on simulated time: each datagram arrives after half the round
// trip plus a seeded jitter (so datagrams overtake each other), or is lost, or arrives twice. The
// same seed gives the same deliveries.
#pragma once

#include "SessionLink.h"
#include "Side.h"
#include "SplitMix64.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

struct LinkConditions {
    std::uint32_t roundTripMs = 0;
    // The most extra delay of each datagram, drawn evenly from 0 up to it.
    std::uint32_t jitterMicros = 0;
    // Chances per datagram, in ten-thousandths.
    std::uint32_t lossPer10k = 0;
    std::uint32_t duplicationPer10k = 0;
};

class SimulatedNetwork {
public:
    using Receiver = std::function<void(std::span<const std::uint8_t>)>;

    SimulatedNetwork(const LinkConditions& conditions, std::uint64_t seed)
        : conditions_(conditions), draws_(seed),
          ends_{End(*this, Side::Left), End(*this, Side::Right)} {}

    // What a side sends on: toward the other side.
    SessionLink& linkFrom(Side side) { return ends_[index(side)]; }
    void setReceiver(Side side, Receiver receiver) {
        receivers_[index(side)] = std::move(receiver);
    }

    // The time of the next arrival; none when nothing is on its way.
    bool nextArrival(std::uint64_t& micros) const;
    // Moves the clock to `micros`, handing over every datagram that arrives by then, in order.
    void runUntil(std::uint64_t micros);

    std::uint64_t sent() const { return sent_; }
    std::uint64_t lost() const { return lost_; }

private:
    class End : public SessionLink {
    public:
        End(SimulatedNetwork& network, Side from) : network_(network), from_(from) {}
        void send(std::span<const std::uint8_t> bytes) override { network_.send(from_, bytes); }

    private:
        SimulatedNetwork& network_;
        Side from_;
    };
    struct Datagram {
        Side to;
        std::vector<std::uint8_t> bytes;
    };

    static std::size_t index(Side side) { return side == Side::Left ? 0 : 1; }
    bool chance(std::uint32_t per10k) { return draws_.next() % 10'000 < per10k; }
    void send(Side from, std::span<const std::uint8_t> bytes);

    LinkConditions conditions_;
    SplitMix64 draws_;
    End ends_[2];
    Receiver receivers_[2];
    std::uint64_t now_ = 0;
    // By arrival time, then by order of sending.
    std::multimap<std::uint64_t, Datagram> inFlight_;
    std::uint64_t sent_ = 0;
    std::uint64_t lost_ = 0;
};
