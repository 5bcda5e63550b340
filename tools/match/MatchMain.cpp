// myacheboy_match: computer against computer at every pairing of levels and every ball speed mode,
// on the simulated clock at full speed, printed as a table of points, time and speed.
#include "GameTerms.h"
#include "MatchOptions.h"
#include "MatchTable.h"
#include "Pairing.h"

#include <cstdio>

namespace {

// Held in 64 bits so that multiplying by the 32-bit hour count is also done in 64 bits: the
// largest limit accepted, 1,000,000 hours, is 3.6e12 ms, far past 32 bits.
constexpr std::uint64_t msPerHour = 3'600'000;

// An option left out admits every value; a given 0 still selects just 0, since the test is on
// presence, not on the number.
bool chosen(const std::optional<int>& only, int value) {
    return !only || *only == value;
}

// The braces fill MatchSettings by position, so this order must follow its fields.
MatchSettings settingsFrom(const MatchOptions& options) {
    return {options.serves, options.seed, options.stallHours * msPerHour,
            options.width.value_or(designOuterWidth), options.height.value_or(designOuterHeight)};
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<MatchOptions> options = parseMatchOptions(argc, argv);
    if (!options) {
        std::fputs(matchUsage().c_str(), stderr);
        return 2;
    }
    if (options->help) {
        std::fputs(matchUsage().c_str(), stdout);
        return 0;
    }

    const MatchSettings settings = settingsFrom(*options);
    std::printf(
        "%lld serves per pairing, seed %llu, window %dx%d, simulated clock at full speed\n\n",
        static_cast<long long>(settings.serves), static_cast<unsigned long long>(settings.seed),
        settings.width, settings.height);
    MatchTable table(stdout, options->stallHours);
    table.printHeader();
    const int modes = static_cast<int>(speedModeNames.size());
    const int levels = static_cast<int>(levelNames.size());
    // Sides matter: --levels 2,0 plays left 2 against right 0 and not the reverse. Each row is
    // printed before the next pairing starts.
    for (int mode = 0; mode < modes; ++mode)
        for (int left = 0; left < levels; ++left)
            for (int right = 0; right < levels; ++right)
                if (chosen(options->mode, mode) && chosen(options->leftLevel, left) &&
                    chosen(options->rightLevel, right))
                    table.printRow(playPairing({mode, left, right}, settings));
    table.printTotal();
    return 0;
}
