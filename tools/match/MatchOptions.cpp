// Reads the match tool's options strictly: every value whole, in range and complete.
#include "MatchOptions.h"

#include "ChoiceLabels.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

// from_chars takes no leading spaces or plus sign, nor a minus for unsigned types, and reports
// overflow as an error. On failure the target keeps its old value.
template <typename Number>
bool readNumber(std::string_view text, Number minimum, Number maximum, Number& into) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not a digit, so that point must also be the end
    // of the text: "24h" yields 24 but stops at the h and is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < minimum || value > maximum)
        return false;
    into = value;
    return true;
}

// A mode or level: a number below the count of its names.
bool readChoice(std::string_view text, std::span<const ChoiceNames> names,
                std::optional<int>& into) {
    // Read into a plain int first, so the optional is untouched on failure. With three names the
    // upper bound is 2.
    int value = 0;
    if (!readNumber(text, 0, static_cast<int>(names.size()) - 1, value))
        return false;
    into = value;
    return true;
}

// Splits at the first comma: "2,0" gives left 2 and right 0, while "2,0,1" fails because the right
// part is "0,1". The left level may already be set when the right one fails; the caller then drops
// all the options.
bool readLevels(std::string_view text, MatchOptions& options) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return false;
    return readChoice(text.substr(0, comma), levelNames, options.leftLevel) &&
           readChoice(text.substr(comma + 1), levelNames, options.rightLevel);
}

bool readWindowSize(std::string_view text, MatchOptions& options) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return false;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Smaller windows leave no room for the paddles and the ball to move.
    if (!readNumber<std::int32_t>(text.substr(0, cross), 100, 20'000, width) ||
        !readNumber<std::int32_t>(text.substr(cross + 1), 120, 20'000, height))
        return false;
    // Stored once both numbers have passed, so a bad height does not leave a width behind.
    options.width = width;
    options.height = height;
    return true;
}

} // namespace

// The mode and level lists come from the same name tables that bound readChoice, so they follow a
// change there; the defaults for serves, seed and stall hours are typed in and must be kept equal
// to those in MatchOptions.
std::string matchUsage() {
    return "usage: myacheboy_match [--serves N] [--seed S] [--mode M] [--levels L1,L2] "
           "[--stall-hours H]\n"
           "                       [--window WxH]\n"
           "  Plays N serves (default 1000) of computer against computer on the simulated clock,\n"
           "  for every ball speed mode (" +
           choiceList(speedModeNames) + ")\n  and every pairing of levels (" +
           choiceList(levelNames) +
           "),\n"
           "  and prints the points, the simulated time and the serves played per second of\n"
           "  wall-clock time.\n"
           "  --seed S         shifts the clock that seeds the game's random numbers (default 0)\n"
           "  --mode M         plays only ball speed mode M\n"
           "  --levels L1,L2   plays only left level L1 against right level L2\n"
           "  --stall-hours H  stops a pairing after H simulated hours without a point (default "
           "24)\n"
           "  --window WxH     plays in a window of outer size W x H (default " +
           std::to_string(designOuterWidth) + "x" + std::to_string(designOuterHeight) + ")\n";
}

// Options apply from left to right, so a repeated one overrides the earlier value, and the first
// bad one ends parsing. Help does not stop the loop: a bad option after it still fails.
std::optional<MatchOptions> parseMatchOptions(int argc, char** argv) {
    MatchOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name(argv[i]);
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "myacheboy_match: %s needs a value\n", argv[i]);
            return std::nullopt;
        }
        // Steps onto the value, which the check above has shown to exist; the loop's own increment
        // then lands on the next option.
        const std::string_view value(argv[++i]);
        // Stays false when no name matches, so one message covers both an unknown option and a bad
        // value.
        bool ok = false;
        if (name == "--serves")
            ok = readNumber<std::int64_t>(value, 1, INT64_MAX, options.serves);
        else if (name == "--seed")
            ok = readNumber<std::uint64_t>(value, 0, UINT64_MAX, options.seed);
        else if (name == "--mode")
            ok = readChoice(value, speedModeNames, options.mode);
        else if (name == "--levels")
            ok = readLevels(value, options);
        else if (name == "--stall-hours")
            ok = readNumber<std::uint32_t>(value, 1, 1'000'000, options.stallHours);
        else if (name == "--window")
            ok = readWindowSize(value, options);
        if (!ok) {
            std::fprintf(stderr, "myacheboy_match: unknown option or bad value: %s %s\n",
                         argv[i - 1], argv[i]);
            return std::nullopt;
        }
    }
    return options;
}
