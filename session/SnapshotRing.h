// The frames a rollback goes back to, by tick: the match's state at the start of each recent tick
// and the other side's input that tick last ran with, which a rollback compares with the input
// that came. It keeps more ticks than a session ever runs on prediction.
#pragma once

#include "MatchSnapshot.h"
#include "SideInput.h"

#include <array>
#include <cstdint>

class SnapshotRing {
public:
    static constexpr std::size_t size = 32;

    struct Frame {
        MatchSnapshot start;
        SideInput remoteUsed;
    };

    Frame& at(std::uint64_t tick) { return frames_[tick % size]; }
    const Frame& at(std::uint64_t tick) const { return frames_[tick % size]; }

private:
    std::array<Frame, size> frames_{};
};
