// A short X client program run to its end on the benchmark's display, such as xdotool.
#pragma once

#include <string>
#include <vector>

// Runs `program` (looked up on the PATH) with `arguments` on `display`, its stdout and stderr
// going to `outputFd`, and waits for it. Throws std::runtime_error if it cannot be started or
// does not exit with 0.
void runOnDisplay(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& display, int outputFd);
