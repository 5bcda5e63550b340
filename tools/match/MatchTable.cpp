// Formats the match table: names for modes and levels, simulated time as hours:minutes:seconds,
// and serves per second of wall-clock time.
#include "MatchTable.h"

#include <array>
#include <string>

namespace {

const char* modeName(int mode) {
    static constexpr std::array<const char*, 3> names{"random", "rising", "fast rising"};
    return names.at(static_cast<std::size_t>(mode));
}

const char* levelName(int level) {
    static constexpr std::array<const char*, 3> names{"weak", "medium", "hard"};
    return names.at(static_cast<std::size_t>(level));
}

std::string clockTime(std::uint64_t milliseconds) {
    const std::uint64_t seconds = milliseconds / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02llu:%02llu",
                  static_cast<unsigned long long>(seconds / 3600),
                  static_cast<unsigned long long>(seconds / 60 % 60),
                  static_cast<unsigned long long>(seconds % 60));
    return text;
}

std::string servesPerSecond(std::int64_t points, double wallSeconds) {
    if (wallSeconds <= 0)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(points) / wallSeconds);
    return text;
}

} // namespace

void MatchTable::printHeader() const {
    std::fprintf(out_, "%-15s %-9s %-9s %9s %10s %12s %9s %9s  %s\n", "mode", "left", "right",
                 "left pts", "right pts", "simulated", "wall s", "serves/s", "note");
}

void MatchTable::printRow(const PairingResult& r) {
    const std::int64_t points = r.leftPoints + r.rightPoints;
    points_ += points;
    simulatedMs_ += r.simulatedMs;
    wallSeconds_ += r.wallSeconds;

    std::string note;
    if (r.end == PairingEnd::Stalled)
        note = "  stopped: no point in " + std::to_string(stallHours_) + " simulated h";
    else if (r.end == PairingEnd::TimersStopped)
        note = "  stopped: the game's timers stopped";
    if (r.end != PairingEnd::Played)
        ++stoppedRows_;

    const std::string mode = std::to_string(r.pairing.mode) + " " + modeName(r.pairing.mode);
    const std::string left =
        std::to_string(r.pairing.leftLevel) + " " + levelName(r.pairing.leftLevel);
    const std::string right =
        std::to_string(r.pairing.rightLevel) + " " + levelName(r.pairing.rightLevel);
    std::fprintf(out_, "%-15s %-9s %-9s %9lld %10lld %12s %9.3f %9s%s\n", mode.c_str(),
                 left.c_str(), right.c_str(), static_cast<long long>(r.leftPoints),
                 static_cast<long long>(r.rightPoints), clockTime(r.simulatedMs).c_str(),
                 r.wallSeconds, servesPerSecond(points, r.wallSeconds).c_str(), note.c_str());
    std::fflush(out_);
}

void MatchTable::printTotal() const {
    std::fprintf(out_, "%-15s %-9s %-9s %20lld %12s %9.3f %9s%s\n", "total", "", "",
                 static_cast<long long>(points_), clockTime(simulatedMs_).c_str(), wallSeconds_,
                 servesPerSecond(points_, wallSeconds_).c_str(),
                 stoppedRows_ == 0
                     ? ""
                     : (std::to_string(stoppedRows_) + " pairing(s) stopped early").c_str());
}
