// Formats the match table: modes and levels by number and name, simulated time as
// hours:minutes:seconds, and serves per second of wall-clock time.
#include "MatchTable.h"

#include "ChoiceLabels.h"

#include <string>

namespace {

// Every line has the same columns; the total leaves the per-pairing ones blank.
constexpr const char* lineFormat = "%-15s %-9s %-9s %9s %10s %9s %10s %11s %12s %9s %9s%s\n";

// Drops the fraction of a second and lets the hours grow past 24 instead of wrapping: 90,061,500
// ms is 90,061 s, shown as 25:01:01.
std::string clockTime(std::uint64_t milliseconds) {
    const std::uint64_t seconds = milliseconds / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02llu:%02llu",
                  static_cast<unsigned long long>(seconds / 3600),
                  static_cast<unsigned long long>(seconds / 60 % 60),
                  static_cast<unsigned long long>(seconds % 60));
    return text;
}

std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A zero time shows a dash instead of dividing by it; 1000 points in 0.5 s give "2000".
std::string servesPerSecond(std::int64_t points, double wallSeconds) {
    return wallSeconds > 0 ? fixed(static_cast<double>(points) / wallSeconds, 0) : "-";
}

} // namespace

// Goes through the rows' format so that titles and values line up. The format puts no gap before
// the last column, hence the two spaces that open the note here and in the rows.
void MatchTable::printHeader() const {
    std::fprintf(out_, lineFormat, "mode", "left", "right", "left pts", "right pts", "left ret",
                 "right ret", "lost on ret", "simulated", "wall s", "serves/s", "  note");
}

void MatchTable::printRow(const PairingResult& r) {
    const std::int64_t points = r.leftPoints + r.rightPoints;
    points_ += points;
    simulatedMs_ += r.simulatedMs;
    wallSeconds_ += r.wallSeconds;

    std::string note;
    if (r.end == MatchEnd::Stalled)
        note = "  stopped: no point in " + std::to_string(stallHours_) + " simulated h";
    else if (r.end == MatchEnd::TimersStopped)
        note = "  stopped: the game's timers stopped";
    // Both kinds of early end count here; the points and times of such a pairing are already in
    // the totals.
    if (r.end != MatchEnd::Played)
        ++stoppedRows_;

    const std::string lost =
        std::to_string(r.leftLostOnReturn) + "/" + std::to_string(r.rightLostOnReturn);
    // The temporary strings live until the call ends, which keeps these c_str() pointers valid.
    std::fprintf(out_, lineFormat, choiceLabel(speedModeNames, r.pairing.mode).c_str(),
                 choiceLabel(levelNames, r.pairing.leftLevel).c_str(),
                 choiceLabel(levelNames, r.pairing.rightLevel).c_str(),
                 std::to_string(r.leftPoints).c_str(), std::to_string(r.rightPoints).c_str(),
                 std::to_string(r.leftReturns).c_str(), std::to_string(r.rightReturns).c_str(),
                 lost.c_str(), clockTime(r.simulatedMs).c_str(), fixed(r.wallSeconds, 3).c_str(),
                 servesPerSecond(points, r.wallSeconds).c_str(), note.c_str());
    // Pushes the row out before the next pairing, which may run long, even when the output is
    // buffered on its way to a pipe or file.
    std::fflush(out_);
}

void MatchTable::printTotal() const {
    const std::string note =
        stoppedRows_ == 0 ? "" : "  " + std::to_string(stoppedRows_) + " pairing(s) stopped early";
    // The rate is total points over total seconds, not a mean of the rows: 1000 points in 1 s and
    // 1000 in 3 s give 500.
    std::fprintf(out_, lineFormat, "total", "", "", "", std::to_string(points_).c_str(), "", "", "",
                 clockTime(simulatedMs_).c_str(), fixed(wallSeconds_, 3).c_str(),
                 servesPerSecond(points_, wallSeconds_).c_str(), note.c_str());
}
