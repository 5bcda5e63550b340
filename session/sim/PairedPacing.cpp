/*
 * Runs two pacers and a simulated network on one clock, jumping from event to event instead of by
 * fixed steps.
 */
#include "PairedPacing.h"

#include <algorithm>

PairedPacing::PairedPacing(SimulatedNetwork& network, TickPacer::RunTick left,
                           TickPacer::RunTick right, std::int64_t rightStartMicros)
    : network_(network), runTicks_{std::move(left), std::move(right)} {
    pacers_[0].start(0);
    pacers_[1].start(rightStartMicros);
}

void PairedPacing::step() {
    now_ = std::min(pacers_[0].nextDueMicros(), pacers_[1].nextDueMicros());
    if (std::uint64_t arrival = 0; network_.nextArrival(arrival))
        now_ = std::min(now_, static_cast<std::int64_t>(arrival));
    // Before the ticks, so that a tick due in the same microsecond already sees what arrived then.
    network_.runUntil(static_cast<std::uint64_t>(now_));
    for (std::size_t i = 0; i < 2; ++i)
        pacers_[i].runDue(now_, runTicks_[i]);
}
