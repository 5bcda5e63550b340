// Two machines' control ticks on a simulated network's clock, each machine paced by a TickPacer as
// the game paces its own: time moves to the next tick due or the next datagram's arrival, whichever
// comes first; the datagrams that arrive by then are handed over, and then each machine runs the
// ticks due, the left one first.
#pragma once

#include "SimulatedNetwork.h"
#include "TickPacer.h"

#include <cstdint>

class PairedPacing {
public:
    // Each side's ticks; the right side's first falls due at rightStartMicros, the left's at 0.
    PairedPacing(SimulatedNetwork& network, TickPacer::RunTick left, TickPacer::RunTick right,
                 std::int64_t rightStartMicros);

    // Moves the clock to the next event and runs what falls due then.
    void step();
    // The simulated time, in microseconds.
    std::int64_t nowMicros() const { return now_; }

private:
    SimulatedNetwork& network_;
    TickPacer pacers_[2];
    TickPacer::RunTick runTicks_[2];
    std::int64_t now_ = 0;
};
