// The chained hashes of a session's confirmed ticks, its own and the other side's, compared tick
// by tick: the first that differ are a desync, which stops the session; so does the other side's
// word of one. A chained hash stands for every tick before it, so ticks the other side sent no hash
// for are covered by the next one's.
#pragma once

#include "SessionMessage.h"

#include <array>
#include <cstdint>
#include <optional>

// The two matches came apart: the first tick compared whose chained hashes differ. Every tick
// before `agreedTicks` was found equal, so the states parted at a tick from there to `tick`
// (nearly always `tick` itself: a hash is compared at nearly every tick).
struct Desync {
    std::uint64_t tick = 0;
    std::uint64_t agreedTicks = 0;
    // Whether this machine compared the hashes (and so knows both), or the other one told it.
    bool foundHere = false;
    std::uint64_t localHash = 0;
    std::uint64_t remoteHash = 0;
};

class HashChain {
public:
    // Chains the hash of the state after the next tick to confirm.
    void add(std::uint64_t stateHash);
    // The other side's newest hash and its word of a desync, from a datagram.
    void readFrom(const SessionMessage& message);
    // Compares each hash of the other side's for a tick confirmed here, oldest first.
    void compare();
    // This side's newest hash and its word of a desync, for a datagram.
    void writeTo(SessionMessage& message) const;

    // Ticks confirmed and hashed: every tick below this.
    std::uint64_t hashed() const { return hashed_; }
    // Ticks found equal on both sides: every tick below this.
    std::uint64_t compared() const { return compared_; }
    const std::optional<Desync>& desync() const { return desync_; }

private:
    static constexpr std::size_t ring = 256;

    struct PeerHash {
        // 1 + the tick it belongs to; 0 for none.
        std::uint64_t tickMark = 0;
        std::uint64_t hash = 0;
    };

    // The chained hashes of the confirmed ticks, by tick.
    std::array<std::uint64_t, ring> own_{};
    std::array<PeerHash, ring> peer_{};
    std::uint64_t hashed_ = 0;
    std::uint64_t compared_ = 0;
    std::optional<Desync> desync_;
};
