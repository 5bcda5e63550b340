// Reads the benchmark's few numeric options.
#include "Options.h"

#include "CountOption.h"

// Starts from the defaults in Options, so an option left off the command line keeps its value; a
// number below its minimum, such as --starts 0, gives nullopt.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    if (!readCountOptions(argc, argv,
                          {{"--starts", 1, options.starts},
                           {"--idle-runs", 0, options.idleRuns},
                           {"--idle-seconds", 1, options.idleSeconds},
                           {"--settle-seconds", 0, options.settleSeconds}},
                          "[--starts N] [--idle-runs N] [--idle-seconds N] [--settle-seconds N]"))
        return std::nullopt;
    return options;
}
