// What a rollback session counts, for the tests, the benchmarks and the network figures.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct SessionStats {
    std::uint64_t rollbacks = 0;
    // How many rollbacks went back each number of ticks.
    std::array<std::uint64_t, 17> rollbacksByDepth{};
    // Control ticks refused because the other side was too far behind.
    std::uint64_t stalls = 0;
    std::uint64_t droppedMessages = 0;
    // Settings inputs of the confirmed ticks that a running or paused game dropped.
    std::uint64_t refusedSettings = 0;
    // Confirmed ticks found equal on both sides (a chained hash stands for all before it).
    std::uint64_t comparedTicks = 0;

    // A rollback of `depth` ticks; the deepest count holds every deeper one.
    void countRollback(std::uint64_t depth);
};

// Every rollback's depth, one entry each, in increasing order: for medians and percentiles.
std::vector<std::uint64_t> rollbackDepths(const SessionStats& stats);
