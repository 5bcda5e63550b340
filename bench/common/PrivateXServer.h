// An Xvfb server of our own for the length of a benchmark, on a display number it picks itself.
#pragma once

#include <string>
#include <sys/types.h>

class PrivateXServer {
public:
    // Starts Xvfb with one screen of `geometry` (e.g. "1280x1024x24") and waits until it accepts
    // clients. Throws std::runtime_error if it does not start.
    explicit PrivateXServer(const std::string& geometry);
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // The value for DISPLAY, e.g. ":1".
    const std::string& display() const { return display_; }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};
