#include "HashChain.h"

#include "MatchSnapshot.h"

#include <algorithm>

void HashChain::add(std::uint64_t stateHash) {
    const std::uint64_t previous = hashed_ == 0 ? 0 : own_[(hashed_ - 1) % ring];
    own_[hashed_ % ring] = chainedHash(previous, stateHash);
    ++hashed_;
}

void HashChain::readFrom(const SessionMessage& message) {
    if (message.hashMark != 0) {
        const std::uint64_t tick = message.hashMark - 1u;
        // Only ticks not compared yet, and no further ahead than the ring keeps them.
        if (tick >= compared_ && tick < compared_ + ring)
            peer_[tick % ring] = {tick + 1, message.hash};
    }
    if (message.desyncMark != 0 && !desync_)
        desync_ = Desync{.tick = message.desyncMark - 1u};
}

void HashChain::compare() {
    // Ticks the other side sent no hash for are covered by the next one's chain.
    for (std::uint64_t t = std::max(compared_, hashed_ - std::min<std::uint64_t>(hashed_, ring));
         t < hashed_ && !desync_; ++t) {
        const PeerHash& peer = peer_[t % ring];
        if (peer.tickMark != t + 1)
            continue;
        const std::uint64_t own = own_[t % ring];
        if (own != peer.hash) {
            desync_ = Desync{.tick = t,
                             .agreedTicks = compared_,
                             .foundHere = true,
                             .localHash = own,
                             .remoteHash = peer.hash};
            return;
        }
        compared_ = t + 1;
    }
}

void HashChain::writeTo(SessionMessage& message) const {
    message.desyncMark = desync_ ? static_cast<std::uint32_t>(desync_->tick + 1) : 0;
    message.hashMark = static_cast<std::uint32_t>(hashed_);
    if (hashed_ > 0)
        message.hash = own_[(hashed_ - 1) % ring];
}
