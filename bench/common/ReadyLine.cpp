// Start-up of the game under a busy machine can take seconds; 30 s is ample.
#include "ReadyLine.h"

#include "ProbeProcess.h"

#include <stdexcept>

std::string waitForReady(ProbeProcess& probe) {
    constexpr std::string_view prefix = "ready ";
    const std::string line = probe.nextLine(30'000);
    if (!line.starts_with(prefix))
        throw std::runtime_error("the probe did not start (it said \"" + line + "\")");
    return line.substr(prefix.size());
}
