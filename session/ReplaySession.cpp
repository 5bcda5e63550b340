/*
 * Feeds a recording's runs back into a match tick by tick and folds each resulting state hash into
 * a chain. Construction gathers the recorded hashes into one list sorted by tick; runTick advances
 * the run cursor and the chain, then check consumes the list entries due at that tick. A mismatch
 * sets parting_, which keeps wantsTicks false from then on.
 */
#include "ReplaySession.h"

#include <algorithm>

namespace {

constexpr std::uint32_t tickMicros = controlTickMs * 1000;

std::vector<RecordedHash> hashesOf(const RecordedMatch& recorded) {
    std::vector<RecordedHash> hashes = recorded.hashes;
    // The desync log's own chained hash of the tick where the two machines parted.
    if (recorded.desync && recorded.desync->foundHere)
        hashes.push_back({recorded.desync->tick + 1, recorded.desync->localHash});
    // A match of no ticks has nothing to check.
    if (recorded.end && recorded.end->ticks > 0)
        hashes.push_back(*recorded.end);
    // check walks this list with one forward cursor and stops at an entry for another tick, so an
    // entry out of order would block those after it.
    std::stable_sort(
        hashes.begin(), hashes.end(),
        [](const RecordedHash& a, const RecordedHash& b) { return a.ticks < b.ticks; });
    return hashes;
}

} // namespace

// The later initialisers read recorded_, not the moved-from parameter, so recorded_ must stay
// declared first.
ReplaySession::ReplaySession(RecordedMatch recorded)
    : recorded_(std::move(recorded)), checks_(hashesOf(recorded_)), match_(recorded_.config),
      confirmed_(confirmedViewOf(0, match_.state(), match_.game().window.clock())),
      totalTicks_(recorded_.ticks()) {}

bool ReplaySession::wantsTicks() const {
    return !paused_ && !ended_ && !parting_ && !finished();
}

std::uint32_t ReplaySession::runTick() {
    if (!wantsTicks())
        return tickMicros;
    const RecordedRun& run = recorded_.runs[run_];
    match_.runRecordedTick(run.record);
    // With runs of 3 and 2 ticks, the third call moves run_ to 1, and the fourth reads the second
    // run's record.
    if (++ticksInRun_ == run.ticks) {
        ++run_;
        ticksInRun_ = 0;
    }
    ++ticks_;
    const MatchSnapshot after = match_.snapshot();
    chain_ = chainedHash(chain_, snapshotHash(after));
    confirmed_ = confirmedViewOf(ticks_, after.game, after.clock);
    check();
    return tickMicros;
}

void ReplaySession::check() {
    bool checked = false;
    for (; nextCheck_ < checks_.size() && checks_[nextCheck_].ticks == ticks_; ++nextCheck_) {
        const RecordedHash& recorded = checks_[nextCheck_];
        checked = true;
        if (recorded.hash != chain_) {
            // If the hash at 100 ticks agreed and the one at 200 differs, tick is 199 and
            // agreedTicks 100.
            parting_ = ReplayParting{.tick = ticks_ - 1,
                                     .agreedTicks = agreedTicks_,
                                     .recordedHash = recorded.hash,
                                     .replayedHash = chain_};
            return;
        }
    }
    if (checked)
        agreedTicks_ = ticks_;
}

void ReplaySession::give(MatchCommand command) {
    if (command == MatchCommand::Pause)
        paused_ = !paused_;
    else if (command == MatchCommand::End)
        ended_ = true;
}
