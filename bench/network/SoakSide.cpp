#include "SoakSide.h"

#include "Percentiles.h"
#include "ProcReadings.h"

#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

const char* stateName(NetworkMatch::State state) {
    switch (state) {
    case NetworkMatch::State::Connecting:
        return "connecting";
    case NetworkMatch::State::Waiting:
        return "waiting for a guest";
    case NetworkMatch::State::Playing:
        return "playing";
    case NetworkMatch::State::PeerLeft:
        return "the other side left";
    case NetworkMatch::State::Refused:
        return "refused";
    case NetworkMatch::State::Desynced:
        return "desync";
    case NetworkMatch::State::Failed:
        return "failed";
    case NetworkMatch::State::NotFound:
        return "not found";
    case NetworkMatch::State::PeerLost:
        return "the other side fell silent";
    case NetworkMatch::State::NoAnswer:
        return "no answer";
    case NetworkMatch::State::Busy:
        return "busy";
    case NetworkMatch::State::Rejected:
        return "rejected";
    case NetworkMatch::State::Unplayable:
        return "unplayable";
    }
    return "?";
}

NetworkMatch::Options optionsFor(PeerRole role) {
    NetworkMatch::Options options;
    options.role = role;
    options.matchOnOffer = [] { return MatchConfig{.seed = 11, .width = 360, .height = 260}; };
    return options;
}

} // namespace

SoakSide::SoakSide(PeerRole role, std::uint64_t playerSeed)
    : player_(playerSeed, role == PeerRole::Host),
      match_(optionsFor(role), [this] { return player_.next(); }) {
    QObject::connect(&match_, &NetworkMatch::ticked, [this] { watchTick(); });
    QObject::connect(&match_, &NetworkMatch::stateChanged, [this] {
        if (clock_.isValid() && !finished_ && match_.state() != NetworkMatch::State::Playing) {
            endedAtMs_ = clock_.elapsed();
            // A host waits again at once: how its match ended is what counts.
            endState_ = match_.ended().value_or(match_.state());
            finish();
        }
    });
}

void SoakSide::play(int seconds, std::function<void()> done) {
    seconds_ = seconds;
    done_ = std::move(done);
    QObject::connect(&match_, &NetworkMatch::stateChanged, [this] {
        if (match_.state() != NetworkMatch::State::Playing || clock_.isValid())
            return;
        clock_.start();
        rssStartKiB_ = proc_readings::residentKiB(getpid());
        QTimer::singleShot(seconds_ * 1000, [this] { finish(); });
    });
}

void SoakSide::watchTick() {
    const RollbackSession* session = match_.session();
    if (!clock_.isValid() || finished_ || !session)
        return;
    silenceBeforeEndMs_ = match_.peerSilenceMs();
    if (session->waiting()) {
        if (waitingSinceMs_ < 0)
            waitingSinceMs_ = clock_.elapsed();
        return;
    }
    if (waitingSinceMs_ >= 0)
        longestWaitMs_ = std::max(longestWaitMs_, clock_.elapsed() - waitingSinceMs_);
    waitingSinceMs_ = -1;
    roundTripShownMs_ = match_.roundTripMs();
}

void SoakSide::finish() {
    if (finished_)
        return;
    finished_ = true;
    if (waitingSinceMs_ >= 0)
        longestWaitMs_ = std::max(longestWaitMs_, clock_.elapsed() - waitingSinceMs_);
    rssEndKiB_ = proc_readings::residentKiB(getpid());
    if (done_)
        done_();
}

std::string SoakSide::report() const {
    const RollbackSession* session = match_.session();
    if (!session)
        return "never played";
    const SessionStats& stats = session->stats();
    const std::vector<std::uint64_t> each = rollbackDepths(stats);
    const std::vector<double> depths(each.begin(), each.end());
    const double ticks = static_cast<double>(session->tick() + stats.stalls);
    char ended[160];
    if (endedAtMs_ < 0)
        std::snprintf(ended, sizeof ended, "played to the end, no drop");
    else
        std::snprintf(ended, sizeof ended, "ENDED at %.1f s (%s), the other side silent %u ms",
                      static_cast<double>(endedAtMs_) / 1000, stateName(endState_),
                      silenceBeforeEndMs_);
    char line[512];
    std::snprintf(line, sizeof line,
                  "%s; %s; stalled %.3f %% of %.0f ticks, longest wait %lld ms; rollback depth "
                  "p50 %.0f p99 %.0f (%llu rollbacks); %llu ticks compared; RSS %.1f MiB at the "
                  "start, %.1f MiB at the end; round trip shown last %u ms",
                  ended, session->desync() ? "DESYNC" : "no desync",
                  ticks > 0 ? static_cast<double>(stats.stalls) / ticks * 100 : 0.0, ticks,
                  static_cast<long long>(longestWaitMs_), percentiles::median(depths),
                  percentiles::nearestRank(depths, 99),
                  static_cast<unsigned long long>(stats.rollbacks),
                  static_cast<unsigned long long>(stats.comparedTicks),
                  static_cast<double>(rssStartKiB_) / 1024, static_cast<double>(rssEndKiB_) / 1024,
                  roundTripShownMs_);
    return line;
}
