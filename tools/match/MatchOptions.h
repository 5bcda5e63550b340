// The match tool's command line: serves per pairing, seed, which modes and levels, stall limit,
// window size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct MatchOptions {
    std::int64_t serves = 1000;   // points to play in each pairing
    std::uint64_t seed = 0;       // shifts the simulated clock that seeds the game's random numbers
    std::optional<int> mode;      // only this ball speed mode, when given
    std::optional<int> leftLevel; // only this pairing of levels, when given
    std::optional<int> rightLevel;
    std::uint32_t stallHours = 24; // a pairing stops after this much simulated time without a point
    std::optional<std::int32_t> width; // the window's outer size, when not the game's own
    std::optional<std::int32_t> height;
    bool help = false;
};

// The usage text, for stderr on a bad command line and stdout on --help.
std::string matchUsage();

// Parses the command line; nothing when an option is unknown or a number is bad.
std::optional<MatchOptions> parseMatchOptions(int argc, char** argv);
