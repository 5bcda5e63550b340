// One machine's side of a match over a link: it runs the whole match, applies its own player's
// input after a small input delay, predicts the other player's input (the last one seen, without
// its command) and, when the real one arrives and differs, restores the snapshot of that tick and
// runs the ticks again. It runs at most a prediction window ahead of what it has heard, exchanges
// the chained hash of its newest confirmed tick (which stands for every tick before it), and stops
// at the first tick whose hashes differ.
#pragma once

#include "ConfirmedView.h"
#include "Match.h"
#include "SessionLink.h"
#include "SessionMessage.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

struct SessionConfig {
    MatchConfig match;
    Side localSide = Side::Left;
    // Control ticks from sampling a local input to applying it: 0 to maxInputDelay.
    std::uint32_t inputDelay = 1;
};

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

struct SessionStats {
    std::uint64_t rollbacks = 0;
    std::uint64_t resimulatedTicks = 0;
    // How many rollbacks went back each number of ticks.
    std::array<std::uint64_t, 17> rollbacksByDepth{};
    // Control ticks refused because the other side was too far behind.
    std::uint64_t stalls = 0;
    std::uint64_t droppedMessages = 0;
    // Settings inputs of the confirmed ticks that a running or paused game dropped.
    std::uint64_t refusedSettings = 0;
    // Confirmed ticks found equal on both sides (a chained hash stands for all before it).
    std::uint64_t comparedTicks = 0;
};

// Every rollback's depth, one entry each, in increasing order: for medians and percentiles.
std::vector<std::uint64_t> rollbackDepths(const SessionStats& stats);

class RollbackSession {
public:
    static constexpr std::uint32_t maxInputDelay = 3;
    // The most ticks run on predicted input.
    static constexpr std::uint64_t predictionWindow = 15;

    // The link must outlive the session.
    RollbackSession(const SessionConfig& config, SessionLink& link);

    // Runs the next control tick, with the local input sampled now (applied inputDelay ticks
    // later). Returns false, running nothing and keeping nothing of the input, while the prediction
    // window is full (waiting() then says so) or after a desync.
    bool advance(const SideInput& local);
    // Whether advance would run a tick now.
    bool canAdvance() const { return !desync_ && !mustWait(); }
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
    const std::optional<Desync>& desync() const { return desync_; }
    // The period of a control tick that keeps the two sides level: 10 ms, and up to 3 % longer
    // while this side runs ahead of the other.
    std::uint32_t tickPeriodMicros() const;
    const SessionStats& stats() const { return stats_; }

    // For checks: every confirmed tick, once, with its inputs and the hash of the state after it
    // (snapshotHash, not chained); confirmed() is that tick's meanwhile.
    using ConfirmedObserver =
        std::function<void(std::uint64_t tick, const TickInputs& inputs, std::uint64_t hash)>;
    void setConfirmedObserver(ConfirmedObserver observer) { observer_ = std::move(observer); }

private:
    static constexpr std::size_t frameRing = 32;
    static constexpr std::size_t inputRing = SessionMessage::maxInputs;
    static constexpr std::size_t hashRing = 256;

    struct Frame {
        MatchSnapshot start;
        SideInput remoteUsed;
    };
    struct PeerHash {
        // 1 + the tick it belongs to; 0 for none.
        std::uint64_t tickMark = 0;
        std::uint64_t hash = 0;
    };

    bool mustWait() const;
    SideInput remoteFor(std::uint64_t tick) const;
    TickInputs inputsOf(std::uint64_t tick, const SideInput& remote) const;
    void runFrame(std::uint64_t tick);
    void rollBackTo(std::uint64_t tick);
    void takeInputs(const SessionMessage& message);
    void takeHashes(const SessionMessage& message);
    void confirmTicks();
    void compareHashes();

    SessionConfig config_;
    SessionLink& link_;
    Match match_;
    std::array<Frame, frameRing> frames_{};
    std::array<SideInput, inputRing> local_{};
    std::array<SideInput, inputRing> remote_{};
    // The chained hashes of the confirmed ticks, by tick.
    std::array<std::uint64_t, hashRing> ownHashes_{};
    std::array<PeerHash, hashRing> peerHashes_{};

    // Each counts ticks from 0: everything below it is known (or done).
    std::uint64_t localKnown_;
    std::uint64_t localAcked_ = 0;
    std::uint64_t remoteKnown_ = 0;
    std::uint64_t hashed_ = 0;
    std::uint64_t compared_ = 0;

    std::uint64_t peerTick_ = 0;
    // Smoothed advantages: how far each side runs ahead of what it last heard of the other.
    double localAdvantage_ = 0;
    double remoteAdvantage_ = 0;

    bool waiting_ = false;
    bool heard_ = false;
    std::optional<Desync> desync_;
    ConfirmedView confirmed_;
    SessionStats stats_;
    ConfirmedObserver observer_;
};
