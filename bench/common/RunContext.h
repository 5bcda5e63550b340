// Where the benchmark drivers run their probes: the display, its server, and the log for stderr.
#pragma once

#include <string>

struct RunContext {
    std::string display;
    int serverPid;
    int stderrFd;
};
