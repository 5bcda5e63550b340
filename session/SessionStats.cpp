/*
 * Counts rollbacks by depth and expands those counts into a sorted list.
 */
#include "SessionStats.h"

#include <algorithm>

void SessionStats::countRollback(std::uint64_t depth) {
    ++rollbacks;
    // With 17 slots, depths 16 and 20 both land in slot 16.
    ++rollbacksByDepth[std::min<std::size_t>(depth, rollbacksByDepth.size() - 1)];
}

std::vector<std::uint64_t> rollbackDepths(const SessionStats& stats) {
    std::vector<std::uint64_t> depths;
    for (std::size_t depth = 0; depth < stats.rollbacksByDepth.size(); ++depth)
        depths.insert(depths.end(), stats.rollbacksByDepth[depth], depth);
    return depths;
}
