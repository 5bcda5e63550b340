// Reads a recording from untrusted bytes, refusing the whole file, with where and why, at the
// first fault: a bad header, a block out of range or out of order, a hash missing or out of place,
// more than the caps of Recording.h. It checks the whole file before it keeps anything, keeps no
// more than the file holds, and takes time in proportion to the file's size.
#pragma once

#include "Recording.h"
#include "RecordingBlocks.h"

#include <cstdint>
#include <optional>
#include <span>

struct RecordingRead {
    // Nothing when refused.
    std::optional<Recording> recording;
    RecordingFault fault;
};

// Whether a file of `bytes` bytes is too large to be read: to ask before reading it in.
std::optional<RecordingFault> recordingSizeFault(std::uint64_t bytes);

RecordingRead readRecording(std::span<const std::uint8_t> bytes);
