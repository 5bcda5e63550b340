// Reads the benchmark's few numeric options.
#include "Options.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

bool readCount(const char* text, int minimum, int& into) {
    const std::string_view view(text);
    int value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (error != std::errc() || end != view.data() + view.size() || value < minimum)
        return false;
    into = value;
    return true;
}

} // namespace

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name(argv[i]);
        const char* value = i + 1 < argc ? argv[++i] : "";
        bool ok = false;
        if (name == "--starts")
            ok = readCount(value, 1, options.starts);
        else if (name == "--idle-runs")
            ok = readCount(value, 0, options.idleRuns);
        else if (name == "--idle-seconds")
            ok = readCount(value, 1, options.idleSeconds);
        else if (name == "--settle-seconds")
            ok = readCount(value, 0, options.settleSeconds);
        if (!ok) {
            std::fprintf(
                stderr,
                "usage: %s [--starts N] [--idle-runs N] [--idle-seconds N] [--settle-seconds N]\n",
                argv[0]);
            return std::nullopt;
        }
    }
    return options;
}
