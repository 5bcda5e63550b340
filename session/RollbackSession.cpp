#include "RollbackSession.h"

#include <algorithm>

namespace {

constexpr std::uint32_t tickMicros = controlTickMs * 1000;
// The most a side slows down to let the other catch up, per tick it is ahead.
constexpr double slowdownPerTick = 0.01;
constexpr double largestSlowdown = 0.03;
// Weight of a new advantage reading in its running average.
constexpr double advantageSmoothing = 1.0 / 16;

// The other side is expected to go on as it did, minus any command: a command is given once.
SideInput predictedFrom(const SideInput& last) {
    SideInput predicted = last;
    predicted.command = MatchCommand::None;
    predicted.paddleSpeed = 0;
    predicted.ballSpeedMode = 0;
    return predicted;
}

} // namespace

std::vector<std::uint64_t> rollbackDepths(const SessionStats& stats) {
    std::vector<std::uint64_t> depths;
    for (std::size_t depth = 0; depth < stats.rollbacksByDepth.size(); ++depth)
        depths.insert(depths.end(), stats.rollbacksByDepth[depth], depth);
    return depths;
}

RollbackSession::RollbackSession(const SessionConfig& config, SessionLink& link)
    : config_(config), link_(link), match_(config.match) {
    config_.inputDelay = std::min(config_.inputDelay, maxInputDelay);
    // The ticks before the first sampled input run with nothing held.
    localKnown_ = config_.inputDelay;
}

bool RollbackSession::mustWait() const {
    const std::uint64_t next = match_.tick();
    return next >= remoteKnown_ + predictionWindow ||
           // Every unacknowledged input must fit in one datagram.
           localKnown_ + 1 - localAcked_ > SessionMessage::maxInputs;
}

bool RollbackSession::advance(const SideInput& local) {
    if (desync_)
        return false;
    waiting_ = mustWait();
    if (waiting_) {
        ++stats_.stalls;
        return false;
    }
    local_[localKnown_++ % inputRing] = local;
    const std::uint64_t next = match_.tick();
    frames_[next % frameRing].start = match_.snapshot();
    runFrame(next);
    confirmTicks();
    return true;
}

SideInput RollbackSession::remoteFor(std::uint64_t tick) const {
    if (tick < remoteKnown_)
        return remote_[tick % inputRing];
    return remoteKnown_ == 0 ? SideInput{} : predictedFrom(remote_[(remoteKnown_ - 1) % inputRing]);
}

TickInputs RollbackSession::inputsOf(std::uint64_t tick, const SideInput& remote) const {
    const SideInput& local = local_[tick % inputRing];
    return config_.localSide == Side::Left ? TickInputs{local, remote} : TickInputs{remote, local};
}

void RollbackSession::runFrame(std::uint64_t tick) {
    Frame& frame = frames_[tick % frameRing];
    frame.remoteUsed = remoteFor(tick);
    match_.runTick(inputsOf(tick, frame.remoteUsed));
}

void RollbackSession::rollBackTo(std::uint64_t tick) {
    const std::uint64_t end = match_.tick();
    const std::uint64_t depth = end - tick;
    ++stats_.rollbacks;
    stats_.resimulatedTicks += depth;
    ++stats_.rollbacksByDepth[std::min<std::size_t>(depth, stats_.rollbacksByDepth.size() - 1)];
    match_.restore(frames_[tick % frameRing].start);
    for (std::uint64_t t = tick; t < end; ++t) {
        if (t != tick)
            frames_[t % frameRing].start = match_.snapshot();
        runFrame(t);
    }
}

void RollbackSession::receive(std::span<const std::uint8_t> bytes) {
    const std::optional<SessionMessage> message = decodeMessage(bytes);
    // The other side can hold only what was sent to it.
    if (!message || message->inputsReceived > localKnown_) {
        ++stats_.droppedMessages;
        return;
    }
    heard_ = true;
    localAcked_ = std::max<std::uint64_t>(localAcked_, message->inputsReceived);
    if (message->tick >= peerTick_) {
        peerTick_ = message->tick;
        remoteAdvantage_ += (message->advantage - remoteAdvantage_) * advantageSmoothing;
    }
    takeInputs(*message);
    takeHashes(*message);
    if (message->desyncMark != 0 && !desync_)
        desync_ = Desync{.tick = message->desyncMark - 1u};
    confirmTicks();
}

void RollbackSession::takeInputs(const SessionMessage& message) {
    const std::uint64_t known = remoteKnown_;
    const std::uint64_t next = match_.tick();
    // Only the next unknown tick onward, without a gap, and no further than the ring can keep
    // beside the ticks a rollback may need: an honest peer never runs that far ahead.
    const std::uint64_t limit = next + inputRing - predictionWindow - 1;
    for (std::size_t i = 0; i < message.inputs.size(); ++i) {
        const std::uint64_t tick = std::uint64_t{message.firstInputTick} + i;
        if (tick < remoteKnown_)
            continue;
        if (tick > remoteKnown_ || tick >= limit)
            break;
        remote_[remoteKnown_++ % inputRing] = message.inputs[i];
    }
    if (remoteKnown_ == known)
        return;
    // The ticks already run on a prediction: the first one whose input turns out otherwise is
    // run again, with every tick after it.
    for (std::uint64_t t = known; t < next; ++t)
        if (frames_[t % frameRing].remoteUsed != remoteFor(t)) {
            rollBackTo(t);
            return;
        }
}

void RollbackSession::takeHashes(const SessionMessage& message) {
    if (message.hashMark == 0)
        return;
    const std::uint64_t tick = message.hashMark - 1u;
    // Only ticks not compared yet, and no further ahead than the ring keeps them.
    if (tick < compared_ || tick >= compared_ + hashRing)
        return;
    peerHashes_[tick % hashRing] = {tick + 1, message.hash};
}

void RollbackSession::confirmTicks() {
    const std::uint64_t next = match_.tick();
    const std::uint64_t through = std::min(remoteKnown_, next);
    for (std::uint64_t t = hashed_; t < through; ++t) {
        const MatchSnapshot after =
            t + 1 < next ? frames_[(t + 1) % frameRing].start : match_.snapshot();
        const std::uint64_t hash = snapshotHash(after);
        ownHashes_[t % hashRing] = chainedHash(t == 0 ? 0 : ownHashes_[(t - 1) % hashRing], hash);
        confirmed_ = confirmedViewOf(t + 1, after.game, after.clock);
        stats_.refusedSettings = after.refusedSettings;
        if (observer_)
            observer_(t, inputsOf(t, frames_[t % frameRing].remoteUsed), hash);
    }
    hashed_ = std::max(hashed_, through);
    compareHashes();
}

void RollbackSession::compareHashes() {
    // Each hash the other side sent for a tick this side has confirmed is compared, oldest first;
    // ticks it sent none for are covered by the next one's chain.
    for (std::uint64_t t =
             std::max(compared_, hashed_ - std::min<std::uint64_t>(hashed_, hashRing));
         t < hashed_ && !desync_; ++t) {
        const PeerHash& peer = peerHashes_[t % hashRing];
        if (peer.tickMark != t + 1)
            continue;
        const std::uint64_t own = ownHashes_[t % hashRing];
        if (own != peer.hash) {
            desync_ = Desync{.tick = t,
                             .agreedTicks = compared_,
                             .foundHere = true,
                             .localHash = own,
                             .remoteHash = peer.hash};
            return;
        }
        compared_ = t + 1;
        stats_.comparedTicks = compared_;
    }
}

void RollbackSession::sendUpdate() {
    const std::uint64_t next = match_.tick();
    const auto ahead = static_cast<double>(next) - static_cast<double>(peerTick_);
    const auto advantage = static_cast<std::int8_t>(std::clamp(ahead, -128.0, 127.0));
    localAdvantage_ += (advantage - localAdvantage_) * advantageSmoothing;

    SessionMessage message;
    message.tick = static_cast<std::uint32_t>(next);
    message.advantage = advantage;
    message.inputsReceived = static_cast<std::uint32_t>(remoteKnown_);
    message.desyncMark = desync_ ? static_cast<std::uint32_t>(desync_->tick + 1) : 0;
    message.firstInputTick = static_cast<std::uint32_t>(localAcked_);
    for (std::uint64_t t = localAcked_; t < localKnown_; ++t)
        message.inputs.push_back(local_[t % inputRing]);
    message.hashMark = static_cast<std::uint32_t>(hashed_);
    if (hashed_ > 0)
        message.hash = ownHashes_[(hashed_ - 1) % hashRing];
    link_.send(encodeMessage(message));
}

std::uint32_t RollbackSession::tickPeriodMicros() const {
    // Each side's advantage holds the same delay of the link, so half their difference is how far
    // this side runs ahead.
    const double ahead = (localAdvantage_ - remoteAdvantage_) / 2;
    const double slowdown = std::clamp(ahead * slowdownPerTick, 0.0, largestSlowdown);
    return static_cast<std::uint32_t>(tickMicros * (1 + slowdown));
}
