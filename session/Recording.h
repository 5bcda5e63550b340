// A recording as the replay reads it: the matches of one run of the game, in the order played,
// each with where it was played, the match both sides started from, its ticks in runs of equal
// records, and the chained hashes that let a replay check it is the same match. The bytes it is
// kept in are laid out in RecordingBlocks.h; the bounds below hold for every file the game writes
// and are checked on every file it reads.
#pragma once

#include "Match.h"
#include "TickRecord.h"

#include <cstdint>
#include <optional>
#include <vector>

// An hour's match takes 5.4 MB where every tick differs from the one before (a pointer that never
// stops), far less where keys or computer players hold their inputs; a file holds three such
// hours, and a decoded file at most 80 MB.
constexpr std::size_t maxRecordingBytes = 16u << 20;
// Twelve hours of play.
constexpr std::uint32_t maxRecordedTicks = 12 * 3600 * 100;
constexpr std::size_t maxRecordedMatches = 4096;
// A chained hash every second of play.
constexpr std::uint32_t ticksPerRecordedHash = 100;

// Where a match was played: both players on this machine, or one of two machines.
enum class MatchPlace : std::uint8_t { ThisMachine, Host, Guest };

struct RecordedRun {
    // 1 to ticksPerRecordedHash.
    std::uint32_t ticks = 0;
    TickRecord record;

    bool operator==(const RecordedRun&) const = default;
};

// The chained hash of the match's first `ticks` ticks (chainedHash over the snapshotHash of the
// state after each, from 0).
struct RecordedHash {
    std::uint32_t ticks = 0;
    std::uint64_t hash = 0;

    bool operator==(const RecordedHash&) const = default;
};

// Where two machines' matches came apart, as the desync log keeps it.
struct RecordedDesync {
    // The tick whose chained hashes differed.
    std::uint32_t tick = 0;
    // Ticks before it found equal.
    std::uint32_t agreedTicks = 0;
    // Whether this machine compared the hashes; when the other told it, both hashes are 0.
    bool foundHere = false;
    // The chained hashes through `tick`, this machine's and the other's.
    std::uint64_t localHash = 0;
    std::uint64_t remoteHash = 0;

    bool operator==(const RecordedDesync&) const = default;
};

struct RecordedMatch {
    MatchPlace place = MatchPlace::ThisMachine;
    MatchConfig config;
    std::vector<RecordedRun> runs;
    // One every ticksPerRecordedHash ticks, in order.
    std::vector<RecordedHash> hashes;
    std::optional<RecordedDesync> desync;
    // The last tick's chained hash, once the match was ended; nothing when the recording stops
    // short (the game was killed), the ticks up to the last hash kept.
    std::optional<RecordedHash> end;

    std::uint64_t ticks() const {
        std::uint64_t ticks = 0;
        for (const RecordedRun& run : runs)
            ticks += run.ticks;
        return ticks;
    }
    bool operator==(const RecordedMatch&) const = default;
};

struct Recording {
    std::vector<RecordedMatch> matches;

    bool operator==(const Recording&) const = default;
};
