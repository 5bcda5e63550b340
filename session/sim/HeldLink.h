// A link that keeps what a session sends, for the caller to hand over, hold back or alter.
#pragma once

#include "RollbackSession.h"

#include <deque>
#include <vector>

struct HeldLink : SessionLink {
    void send(std::span<const std::uint8_t> bytes) override {
        sent.emplace_back(bytes.begin(), bytes.end());
    }
    // Hands every datagram kept so far to `to`, and forgets them.
    void deliverAll(RollbackSession& to) {
        for (const auto& bytes : sent)
            to.receive(bytes);
        sent.clear();
    }

    std::deque<std::vector<std::uint8_t>> sent;
};
