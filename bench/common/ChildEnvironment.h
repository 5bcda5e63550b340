// The environment a probe runs in: ours, pointed at the benchmark's own X display.
#pragma once

#include <string>
#include <vector>

class ChildEnvironment {
public:
    explicit ChildEnvironment(const std::string& display);

    // A null-terminated array for execve, valid while this object lives.
    char* const* envp() { return pointers_.data(); }

private:
    std::vector<std::string> entries_;
    std::vector<char*> pointers_;
};
