// Reads the play benchmark's few numeric options.
#include "PlayOptions.h"

#include "CountOption.h"

std::optional<PlayOptions> parsePlayOptions(int argc, char** argv) {
    PlayOptions options;
    if (!readCountOptions(
            argc, argv,
            {{"--timer-seconds", 1, options.timerSeconds},
             {"--cpu-runs", 0, options.cpuRuns},
             {"--cpu-seconds", 1, options.cpuSeconds},
             {"--settle-seconds", 0, options.settleSeconds}},
            "[--timer-seconds N] [--cpu-runs N] [--cpu-seconds N] [--settle-seconds N]"))
        return std::nullopt;
    return options;
}
