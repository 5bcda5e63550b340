// The environment and arguments a probe runs with: our environment pointed at the benchmark's own
// X display, and its argument array.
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

// A null-terminated argument array for exec: the program, then the arguments; it points into the
// strings given, which must outlive it.
std::vector<char*> execArguments(const std::string& program,
                                 const std::vector<std::string>& arguments);
