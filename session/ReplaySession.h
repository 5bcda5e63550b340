// A recorded match played again at its own pace, one recorded tick every 10 ms: it runs each
// tick's record on a match of its own, chains the state hashes as the match that was recorded
// did, and checks them against every hash the recording holds (every second, the desync's, the
// end's). At the first that differs it stops and says where the replay and its recording part.
// Pause pauses and resumes the replay, End ends it; New, the settings and the pointer do nothing.
#pragma once

#include "MatchSession.h"
#include "Recording.h"

#include <cstdint>
#include <optional>
#include <vector>

// Where a replay and its recording part: the hash of the ticks up to `tick` differed, those up to
// `agreedTicks` having agreed, so the match ran otherwise at a tick from there to `tick`.
struct ReplayParting {
    std::uint64_t tick = 0;
    std::uint64_t agreedTicks = 0;
    std::uint64_t recordedHash = 0;
    std::uint64_t replayedHash = 0;
};

class ReplaySession : public PacedSession {
public:
    explicit ReplaySession(RecordedMatch recorded);

    std::uint32_t runTick() override;
    // While the replay is under way: not paused, not ended, not parted, ticks still to run.
    bool wantsTicks() const override;
    const Match& newest() const override { return match_; }
    // The tick just run.
    const ConfirmedView& confirmed() const override { return confirmed_; }
    void give(MatchCommand command) override;
    void pointerMoved(std::int32_t) override {}

    // Every recorded tick has run.
    bool finished() const { return ticks_ == totalTicks_; }
    bool paused() const { return paused_; }
    bool ended() const { return ended_; }
    const std::optional<ReplayParting>& parting() const { return parting_; }
    const RecordedMatch& recorded() const { return recorded_; }

private:
    void check();

    RecordedMatch recorded_;
    // Every recorded hash, in the order of their ticks.
    std::vector<RecordedHash> checks_;
    Match match_;
    ConfirmedView confirmed_;
    std::uint64_t totalTicks_;
    std::uint64_t ticks_ = 0;
    std::size_t run_ = 0;
    std::uint32_t ticksInRun_ = 0;
    std::size_t nextCheck_ = 0;
    std::uint64_t chain_ = 0;
    std::uint64_t agreedTicks_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    std::optional<ReplayParting> parting_;
};
