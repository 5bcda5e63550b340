// Reads whole-number options of a benchmark's command line.
#pragma once

#include <initializer_list>
#include <string_view>

// Stores `text` into `into` if it is a whole number of at least `minimum`; returns whether it was.
bool readCount(const char* text, int minimum, int& into);

struct CountOption {
    std::string_view name; // e.g. "--starts"
    int minimum;
    int& into;
};

// Reads "name N" pairs into `options`. On an unknown name or a bad number prints
// "usage: <program> <usage>" to stderr and returns false.
bool readCountOptions(int argc, char** argv, std::initializer_list<CountOption> options,
                      const char* usage);
