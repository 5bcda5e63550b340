/*
 * Runs a match ahead on guessed remote input and repairs it once the real input arrives. advance
 * saves a snapshot, runs one tick and confirms what it can; receive takes a datagram's inputs,
 * reruns from the first wrong guess, then confirms too. confirmTicks hashes ticks in order, once
 * their remote input is known, and compares the hashes with the other side's. sendUpdate packs the
 * tick, advantage, inputs and hashes into one datagram.
 */
#include "RollbackSession.h"

#include <algorithm>

RollbackSession::RollbackSession(const SessionConfig& config, SessionLink& link)
    : localSide_(config.localSide), link_(link), match_(config.match), inputs_(config.inputDelay) {}

bool RollbackSession::advance(const SideInput& local) {
    if (desync())
        return false;
    waiting_ = inputs_.mustWait(tick());
    if (waiting_) {
        ++stats_.stalls;
        return false;
    }
    inputs_.addLocal(local);
    const std::uint64_t next = tick();
    // Saved before the tick runs, because rollBackTo restores this state and confirmTicks reads it
    // as the result of the tick before.
    frames_.at(next).start = match_.snapshot();
    runFrame(next);
    confirmTicks();
    return true;
}

TickInputs RollbackSession::inputsOf(std::uint64_t tick, const SideInput& remote) const {
    const SideInput& local = inputs_.local(tick);
    return localSide_ == Side::Left ? TickInputs{local, remote} : TickInputs{remote, local};
}

void RollbackSession::runFrame(std::uint64_t tick) {
    SnapshotRing::Frame& frame = frames_.at(tick);
    frame.remoteUsed = inputs_.remote(tick);
    match_.runTick(inputsOf(tick, frame.remoteUsed));
}

void RollbackSession::rollBackTo(std::uint64_t tick) {
    const std::uint64_t end = match_.tick();
    stats_.countRollback(end - tick);
    match_.restore(frames_.at(tick).start);
    for (std::uint64_t t = tick; t < end; ++t) {
        // The frame just restored already holds the right start; later ones were saved after the
        // wrong guess and must be replaced.
        if (t != tick)
            frames_.at(t).start = match_.snapshot();
        runFrame(t);
    }
}

void RollbackSession::receive(std::span<const std::uint8_t> bytes) {
    const std::optional<SessionMessage> message = decodeMessage(bytes);
    if (!message || !inputs_.acknowledge(message->inputsReceived)) {
        ++stats_.droppedMessages;
        return;
    }
    heard_ = true;
    timeSync_.heard(message->tick, message->advantage);
    takeInputs(*message);
    hashes_.readFrom(*message);
    // Comes after takeInputs, so that mispredicted ticks have been rerun before they are hashed,
    // and after readFrom, so that compare sees this datagram's hash.
    confirmTicks();
}

void RollbackSession::takeInputs(const SessionMessage& message) {
    const std::uint64_t known = inputs_.remoteKnown();
    const std::uint64_t next = tick();
    inputs_.takeRemote(message.firstInputTick, message.inputs, next);
    if (inputs_.remoteKnown() == known)
        return;
    // The ticks already run on a prediction: the first one whose input turns out otherwise is
    // run again, with every tick after it.
    for (std::uint64_t t = known; t < next; ++t)
        if (frames_.at(t).remoteUsed != inputs_.remote(t)) {
            rollBackTo(t);
            return;
        }
}

void RollbackSession::confirmTicks() {
    const std::uint64_t next = tick();
    const std::uint64_t through = std::min(inputs_.remoteKnown(), next);
    for (std::uint64_t t = hashes_.hashed(); t < through; ++t) {
        // The state after tick t is the start of t + 1. With next at 8, tick 6 reads frame 7,
        // while tick 7 has no later frame yet and takes the live match.
        const MatchSnapshot after = t + 1 < next ? frames_.at(t + 1).start : match_.snapshot();
        const std::uint64_t hash = snapshotHash(after);
        hashes_.add(hash);
        confirmed_ = confirmedViewOf(t + 1, after.game, after.clock);
        stats_.refusedSettings = after.refusedSettings;
        if (observer_)
            observer_(t, inputsOf(t, frames_.at(t).remoteUsed), hash);
    }
    hashes_.compare();
    stats_.comparedTicks = hashes_.compared();
}

void RollbackSession::sendUpdate() {
    SessionMessage message;
    message.tick = static_cast<std::uint32_t>(tick());
    message.advantage = timeSync_.advantageAt(tick());
    inputs_.writeTo(message);
    hashes_.writeTo(message);
    link_.send(encodeMessage(message));
}
