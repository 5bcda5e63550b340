// One control tick of a match as it was played and as a recording keeps it: both sides' inputs,
// and what only a match on one machine takes besides them: the field's outer size when the window
// changed it, and the seed a New draws.
#pragma once

#include "SideInput.h"

#include <cstdint>
#include <optional>

struct FieldSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const FieldSize&) const = default;
};

struct TickRecord {
    TickInputs inputs;
    // Both apply at the start of the tick, before its commands.
    std::optional<FieldSize> field;
    std::optional<std::uint64_t> seed;

    bool operator==(const TickRecord&) const = default;
};
