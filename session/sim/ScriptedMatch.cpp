/*
 * Plays a match tick by tick between two scripted players and keeps each tick's record beside the
 * hash of the state it led to. The players' inputs and the seeds of new games all derive from the
 * one seed, so the same arguments build the same records.
 */
#include "ScriptedMatch.h"

#include "ScriptedSide.h"

namespace {

// A resize every few seconds, to sizes around the field's first.
constexpr std::size_t ticksBetweenResizes = 450;

} // namespace

ScriptedMatch playScriptedMatch(std::uint64_t seed, std::size_t ticks) {
    ScriptedMatch played;
    played.config = MatchConfig{.seed = seed, .width = 420, .height = 300};
    ScriptedSide left(seed, true);
    ScriptedSide right(seed + 1, false);
    SplitMix64 seeds(seed + 2);
    Match match(played.config);
    for (std::size_t t = 0; t < ticks; ++t) {
        TickRecord record{{left.next(), right.next()}, {}, {}};
        // First at t = 449, where 300 + 149 and 200 + 49 make the field 449 by 249.
        if (t % ticksBetweenResizes == ticksBetweenResizes - 1)
            record.field = FieldSize{static_cast<std::int32_t>(300 + t % 300),
                                     static_cast<std::int32_t>(200 + t % 200)};
        if (record.inputs.left.command == MatchCommand::New ||
            record.inputs.right.command == MatchCommand::New)
            record.seed = seeds.next();
        match.runRecordedTick(record);
        played.records.push_back(record);
        played.stateHashes.push_back(snapshotHash(match.snapshot()));
    }
    return played;
}
