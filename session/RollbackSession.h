// One machine's side of a match over a link: it runs the whole match, applies its own player's
// input after a small input delay, predicts the other player's input (the last one seen, without
// its command) and, when the real one arrives and differs, restores the snapshot of that tick and
// runs the ticks again. It runs at most a prediction window ahead of what it has heard, exchanges
// the chained hash of its newest confirmed tick (which stands for every tick before it), and stops
// at the first tick whose hashes differ. Its jobs are classes of their own (the input queue, the
// snapshot ring, the time sync, the hash chain and the stats); the session runs the match and joins
// them.
#pragma once

#include "ConfirmedView.h"
#include "HashChain.h"
#include "InputQueue.h"
#include "Match.h"
#include "SessionLink.h"
#include "SessionStats.h"
#include "SnapshotRing.h"
#include "TimeSync.h"

#include <functional>
#include <optional>

struct SessionConfig {
    MatchConfig match;
    Side localSide = Side::Left;
    // Control ticks from sampling a local input to applying it: 0 to maxInputDelay.
    std::uint32_t inputDelay = 1;
};

class RollbackSession {
public:
    static constexpr std::uint32_t maxInputDelay = InputQueue::maxInputDelay;
    // The most ticks run on predicted input.
    static constexpr std::uint64_t predictionWindow = InputQueue::predictionWindow;

    // The link must outlive the session.
    RollbackSession(const SessionConfig& config, SessionLink& link);

    // Runs the next control tick, with the local input sampled now (applied inputDelay ticks
    // later). Returns false, running nothing and keeping nothing of the input, while the prediction
    // window is full (waiting() then says so) or after a desync.
    bool advance(const SideInput& local);
    // Whether advance would run a tick now.
    bool canAdvance() const { return !desync() && !inputs_.mustWait(tick()); }
    // Sends the datagram of the moment; called at every control tick, also while waiting.
    void sendUpdate();
    // A datagram from the other side; anything malformed or out of range is dropped and counted.
    void receive(std::span<const std::uint8_t> bytes);

    // The next control tick to run.
    std::uint64_t tick() const { return match_.tick(); }
    // The newest state, run on predicted input where the other side's is not known yet.
    const Match& match() const { return match_; }
    const ConfirmedView& confirmed() const { return confirmed_; }
    bool waiting() const { return waiting_; }
    // Whether a well-formed datagram has come from the other side.
    bool heardFromPeer() const { return heard_; }
    const std::optional<Desync>& desync() const { return hashes_.desync(); }
    // The period of a control tick that keeps the two sides level: 10 ms, and up to 3 % longer
    // while this side runs ahead of the other.
    std::uint32_t tickPeriodMicros() const { return timeSync_.tickPeriodMicros(); }
    const SessionStats& stats() const { return stats_; }

    // For checks: every confirmed tick, once, with its inputs and the hash of the state after it
    // (snapshotHash, not chained); confirmed() is that tick's meanwhile.
    using ConfirmedObserver =
        std::function<void(std::uint64_t tick, const TickInputs& inputs, std::uint64_t hash)>;
    void setConfirmedObserver(ConfirmedObserver observer) { observer_ = std::move(observer); }

private:
    TickInputs inputsOf(std::uint64_t tick, const SideInput& remote) const;
    void runFrame(std::uint64_t tick);
    void rollBackTo(std::uint64_t tick);
    void takeInputs(const SessionMessage& message);
    void confirmTicks();

    Side localSide_;
    SessionLink& link_;
    Match match_;
    InputQueue inputs_;
    SnapshotRing frames_;
    TimeSync timeSync_;
    HashChain hashes_;
    SessionStats stats_;

    bool waiting_ = false;
    bool heard_ = false;
    ConfirmedView confirmed_;
    ConfirmedObserver observer_;
};
