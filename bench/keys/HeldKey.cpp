// xdotool presses and releases through the XTEST extension: the server then sends raw key events
// and shows the key in its key map as for a real keyboard.
#include "HeldKey.h"

#include "DisplayCommand.h"

#include <cstdio>
#include <exception>
#include <utility>

HeldKey::HeldKey(const std::string& display, std::string key, int outputFd)
    : display_(display), key_(std::move(key)), outputFd_(outputFd) {
    runOnDisplay("xdotool", {"keydown", key_}, display_, outputFd_);
}

HeldKey::~HeldKey() {
    try {
        runOnDisplay("xdotool", {"keyup", key_}, display_, outputFd_);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the key %s may still be held: %s\n", key_.c_str(), error.what());
    }
}
