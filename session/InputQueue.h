// Both sides' inputs of a rollback session, by tick. This side's are applied a small input delay
// after they are sampled and resent until the other side acknowledges them; the other side's are
// taken from its datagrams in order, and a tick whose input has not come yet runs on a prediction:
// the last input seen, without its command. Each side runs at most a prediction window past the
// inputs it holds of the other.
#pragma once

#include "SessionMessage.h"

#include <array>
#include <cstdint>
#include <span>

class InputQueue {
public:
    static constexpr std::uint32_t maxInputDelay = 3;
    // The most ticks run on predicted input.
    static constexpr std::uint64_t predictionWindow = 15;

    // The delay is held to maxInputDelay; the ticks before the first sampled input run with
    // nothing held.
    explicit InputQueue(std::uint32_t inputDelay);

    // Whether tick `next` must wait: it would run past the prediction window, or its local input
    // would not fit in one datagram beside those not yet acknowledged.
    bool mustWait(std::uint64_t next) const;
    // The local input sampled now, applied inputDelay ticks after the one sampled before.
    void addLocal(const SideInput& input) { local_[localKnown_++ % ring] = input; }
    const SideInput& local(std::uint64_t tick) const { return local_[tick % ring]; }
    // The other side's input of a tick, or its prediction while it has not come.
    SideInput remote(std::uint64_t tick) const;
    // The other side's inputs held: every tick below this.
    std::uint64_t remoteKnown() const { return remoteKnown_; }

    // The other side holds every local input below `inputsReceived`; false, keeping nothing, when
    // it claims more than was sent.
    bool acknowledge(std::uint64_t inputsReceived);
    // The other side's inputs from tick `first` on, while tick `next` is the next to run: only the
    // next unknown one onward, without a gap.
    void takeRemote(std::uint64_t first, std::span<const SideInput> inputs, std::uint64_t next);
    // What a datagram says of the inputs: how many of the other side's are held, and every local
    // one not yet acknowledged.
    void writeTo(SessionMessage& message) const;

private:
    static constexpr std::size_t ring = SessionMessage::maxInputs;

    std::array<SideInput, ring> local_{};
    std::array<SideInput, ring> remote_{};
    // Each counts ticks from 0: everything below it is known.
    std::uint64_t localKnown_;
    std::uint64_t localAcked_ = 0;
    std::uint64_t remoteKnown_ = 0;
};
