// Parses decimal counts, refusing trailing characters and values below a minimum.
#include "Options.h"

#include <charconv>
#include <cstdio>

// from_chars accepts neither leading spaces nor "+", and reports an error on overflow. "12x" stops
// at the x and is refused; on any refusal `into` keeps its old value.
bool readCount(const char* text, int minimum, int& into) {
    const std::string_view view(text);
    int value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (error != std::errc() || end != view.data() + view.size() || value < minimum)
        return false;
    into = value;
    return true;
}

bool readOptions(int argc, char** argv, std::initializer_list<CountOption> counts,
                 std::initializer_list<PathOption> paths, const char* usage) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name(argv[i]);
        // Taking the value advances i, so the loop's own step lands on the next name. A name
        // without a value gets "", which counts and paths both refuse.
        const char* value = i + 1 < argc ? argv[++i] : "";
        bool ok = false;
        for (const CountOption& option : counts)
            if (option.name == name)
                ok = readCount(value, option.minimum, option.into);
        for (const PathOption& option : paths)
            if (option.name == name && *value != '\0') {
                option.into = value;
                ok = true;
            }
        // Options read before the bad one have already been stored.
        if (!ok) {
            std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
            return false;
        }
    }
    return true;
}
