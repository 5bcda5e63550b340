// The common ending of a benchmark driver's main: parse, run, and turn failures into exit codes.
#pragma once

#include <cstdio>
#include <exception>
#include <optional>

// Returns 2 when the command line was bad (`options` empty), 1 with the reason on stderr when
// `run` throws, 0 otherwise.
template <typename Options>
int runDriver(const char* name, const std::optional<Options>& options,
              void (*run)(const Options&)) {
    if (!options)
        return 2;
    try {
        run(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
    return 0;
}
