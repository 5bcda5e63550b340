// A key held down on the benchmark's display with xdotool for as long as this object lives.
#pragma once

#include <string>

class HeldKey {
public:
    // Presses `key` (an xdotool key name); throws std::runtime_error if xdotool is missing or
    // fails.
    HeldKey(const std::string& display, std::string key, int outputFd);
    // Lets the key go; a failure then is reported on stderr, not thrown.
    ~HeldKey();
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    std::string display_;
    std::string key_;
    int outputFd_;
};
