#include "InputQueue.h"

#include <algorithm>

namespace {

// The other side is expected to go on as it did, minus any command: a command is given once.
SideInput predictedFrom(const SideInput& last) {
    SideInput predicted = last;
    predicted.command = MatchCommand::None;
    predicted.paddleSpeed = 0;
    predicted.ballSpeedMode = 0;
    return predicted;
}

} // namespace

InputQueue::InputQueue(std::uint32_t inputDelay)
    : localKnown_(std::min(inputDelay, maxInputDelay)) {}

bool InputQueue::mustWait(std::uint64_t next) const {
    return next >= remoteKnown_ + predictionWindow ||
           localKnown_ + 1 - localAcked_ > SessionMessage::maxInputs;
}

SideInput InputQueue::remote(std::uint64_t tick) const {
    if (tick < remoteKnown_)
        return remote_[tick % ring];
    return remoteKnown_ == 0 ? SideInput{} : predictedFrom(remote_[(remoteKnown_ - 1) % ring]);
}

bool InputQueue::acknowledge(std::uint64_t inputsReceived) {
    // The other side can hold only what was sent to it.
    if (inputsReceived > localKnown_)
        return false;
    localAcked_ = std::max(localAcked_, inputsReceived);
    return true;
}

void InputQueue::takeRemote(std::uint64_t first, std::span<const SideInput> inputs,
                            std::uint64_t next) {
    // No further than the ring can keep beside the ticks a rollback may need: an honest peer never
    // runs that far ahead.
    const std::uint64_t limit = next + ring - predictionWindow - 1;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::uint64_t tick = first + i;
        if (tick < remoteKnown_)
            continue;
        if (tick > remoteKnown_ || tick >= limit)
            break;
        remote_[remoteKnown_++ % ring] = inputs[i];
    }
}

void InputQueue::writeTo(SessionMessage& message) const {
    message.inputsReceived = static_cast<std::uint32_t>(remoteKnown_);
    message.firstInputTick = static_cast<std::uint32_t>(localAcked_);
    for (std::uint64_t t = localAcked_; t < localKnown_; ++t)
        message.inputs.push_back(local_[t % ring]);
}
