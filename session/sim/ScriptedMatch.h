// A match on one machine between two made-up players, as a recording keeps it: every tick's
// record (both inputs; the field's new size now and then, as a window resized between games and
// during one; a fresh seed with every New, as a local game draws one) and the snapshotHash of the
// state after it. The same for every run of a seed, for tests and the replay fuzzer's seeds.
#pragma once

#include "Match.h"

#include <cstdint>
#include <vector>

struct ScriptedMatch {
    MatchConfig config;
    std::vector<TickRecord> records;
    std::vector<std::uint64_t> stateHashes;
};

ScriptedMatch playScriptedMatch(std::uint64_t seed, std::size_t ticks);
