// The game's figures, told from inside its pacer so that telling them wakes the game no more: how
// late each control tick began, and every 100 ticks (a second of play) the paint totals
//   painted <events> <pixels>
// and how late each of those ticks began, in µs:
//   late <µs> <µs> ...
#pragma once

#include <cstdint>
#include <vector>

class PaintTally;

class PacerReport {
public:
    explicit PacerReport(const PaintTally& paints) : paints_(paints) {}

    // The pacer's lateness observer: a tick begins `lateMicros` after it was due.
    void tickBegins(std::int64_t lateMicros);

private:
    static constexpr std::size_t ticksPerLine = 100;
    const PaintTally& paints_;
    std::vector<std::int64_t> lateMicros_;
};
