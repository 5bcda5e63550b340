// One start of a probe program: launched on a given display, timed from just before exec to the
// first paint it reports on stdout, then stopped.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

class ProbeProcess {
public:
    // Launches `path` with `arguments` on `display`; its stderr goes to `stderrFd`.
    ProbeProcess(const std::string& path, const std::vector<std::string>& arguments,
                 const std::string& display, int stderrFd);
    ~ProbeProcess();
    ProbeProcess(const ProbeProcess&) = delete;
    ProbeProcess& operator=(const ProbeProcess&) = delete;

    // Waits for the first-paint line; returns nanoseconds from exec to first paint. Throws
    // std::runtime_error if the program ends or stays silent for `timeoutMs`.
    long long waitForFirstPaint(int timeoutMs);
    // The next line the program writes to stdout; empty if it ends or stays silent for
    // `timeoutMs`.
    std::string nextLine(int timeoutMs);
    // Waits for the line "ready <what it runs>" that the play probes write once started, and
    // returns what follows "ready "; throws std::runtime_error if another line comes, or none
    // within 30 s (start-up under a busy machine can take seconds).
    std::string waitForReady();

    pid_t pid() const { return pid_; }

    // Sends SIGTERM and reaps the process; returns its ru_maxrss in KiB.
    long stop();

private:
    pid_t pid_ = -1;
    int stdoutFd_ = -1;
    long long* execNs_ = nullptr; // shared with the child, written just before exec
};

// The path of a program built in the same directory as the running one.
std::string programBesideThis(const char* name);
