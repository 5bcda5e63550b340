// What every benchmark driver runs its probes in: an Xvfb of its own, a log for the probes'
// stderr, and a report that starts with the machine and ends the run on a failure.
#pragma once

#include "ChildLog.h"
#include "PrivateXServer.h"

#include <functional>
#include <string>

// Where the drivers run their probes: the display, its server, and the log for stderr.
struct RunContext {
    std::string display;
    int serverPid;
    int stderrFd;
};

class BenchSession {
public:
    // Starts the server with one screen of `geometry` and prints the machine and display lines.
    explicit BenchSession(const std::string& geometry);

    const RunContext& context() const { return context_; }

private:
    PrivateXServer server_;
    ChildLog log_;
    RunContext context_;
};

// Runs `run`; returns 1 with the reason on stderr when it throws, 0 otherwise.
int runDriver(const char* name, const std::function<void()>& run);
