// Reads a benchmark's command line: whole numbers and paths, each after its name.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Stores `text` into `into` if it is a whole number of at least `minimum`; returns whether it was.
bool readCount(const char* text, int minimum, int& into);

struct CountOption {
    std::string_view name; // e.g. "--starts"
    int minimum;
    int& into;
};

struct PathOption {
    std::string_view name;
    std::string& into;
};

// Reads "name value" pairs into the options. On an unknown name or a bad number prints
// "usage: <program> <usage>" to stderr and returns false.
bool readOptions(int argc, char** argv, std::initializer_list<CountOption> counts,
                 std::initializer_list<PathOption> paths, const char* usage);
