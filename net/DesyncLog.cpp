#include "DesyncLog.h"

bool DesyncLog::open(const QString& path, PeerRole role, const MatchConfig& match) {
    if (QString reason; (!file_.isOpen() || file_.path() != path) && !file_.open(path, reason))
        return false;
    return file_.beginMatch(role == PeerRole::Host ? MatchPlace::Host : MatchPlace::Guest, match);
}

void DesyncLog::confirmed(std::uint64_t tick, const TickInputs& inputs, std::uint64_t hash) {
    if (tick == file_.ticks())
        file_.tick({inputs, {}, {}}, hash);
}
