// Copies the environment but for anything that would steer Qt away from the benchmark's display.
#include "ChildEnvironment.h"

#include <string_view>

extern char** environ;

namespace {

// Each name ends in "=", so only the exact variable matches: "DISPLAY=:0" is dropped, "DISPLAYS=2"
// stays.
bool steersDisplay(std::string_view entry) {
    for (std::string_view name : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="})
        if (entry.starts_with(name))
            return true;
    return false;
}

} // namespace

ChildEnvironment::ChildEnvironment(const std::string& display) {
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!steersDisplay(*entry))
            entries_.emplace_back(*entry);
    entries_.push_back("DISPLAY=" + display);
    // Pointers are taken only once entries_ is complete: a later push_back could reallocate it and
    // leave them dangling.
    for (std::string& entry : entries_)
        pointers_.push_back(entry.data());
    pointers_.push_back(nullptr);
}

std::vector<char*> execArguments(const std::string& program,
                                 const std::vector<std::string>& arguments) {
    // exec takes pointers to non-const char but does not write to the strings, so casting const
    // away does no harm.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}
