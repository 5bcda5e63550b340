/*
 * Carries datagrams between two sides on a clock that only runUntil moves. Sending draws each
 * one's fate and files its copies by arrival time, the order in which runUntil hands them over.
 */
#include "SimulatedNetwork.h"

void SimulatedNetwork::send(Side from, std::span<const std::uint8_t> bytes) {
    ++sent_;
    if (chance(conditions_.lossPer10k)) {
        ++lost_;
        return;
    }
    const int copies = chance(conditions_.duplicationPer10k) ? 2 : 1;
    const Side to = from == Side::Left ? Side::Right : Side::Left;
    for (int copy = 0; copy < copies; ++copy) {
        const std::uint64_t jitter =
            conditions_.jitterMicros == 0 ? 0 : draws_.next() % (conditions_.jitterMicros + 1);
        // Half the round trip in microseconds: 80 ms gives 40000.
        const std::uint64_t arrival = now_ + conditions_.roundTripMs * 500ULL + jitter;
        inFlight_.emplace(arrival, Datagram{to, {bytes.begin(), bytes.end()}});
    }
}

bool SimulatedNetwork::nextArrival(std::uint64_t& micros) const {
    if (inFlight_.empty())
        return false;
    micros = inFlight_.begin()->first;
    return true;
}

void SimulatedNetwork::runUntil(std::uint64_t micros) {
    while (!inFlight_.empty() && inFlight_.begin()->first <= micros) {
        auto node = inFlight_.extract(inFlight_.begin());
        // Set before the receiver runs, so that a reply it sends is timed from this arrival and,
        // if due by micros, goes out in this same loop.
        now_ = node.key();
        if (const Receiver& receive = receivers_[index(node.mapped().to)]; receive)
            receive(node.mapped().bytes);
    }
    now_ = std::max(now_, micros);
}
