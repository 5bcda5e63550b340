// Reads a pipe byte by byte up to the first newline, with poll() bounding the wait.
#include "ReadLine.h"

#include "MonotonicClock.h"

#include <poll.h>
#include <unistd.h>

std::string readLine(int fd, int timeoutMs) {
    const long long deadline = bench_clock::monotonicNs() + timeoutMs * 1'000'000LL;
    std::string line;
    for (;;) {
        const long long left = (deadline - bench_clock::monotonicNs()) / 1'000'000LL;
        if (left <= 0)
            return {};
        pollfd waitFor{fd, POLLIN, 0};
        if (poll(&waitFor, 1, static_cast<int>(left)) <= 0)
            continue;
        char c = 0;
        if (read(fd, &c, 1) != 1)
            return {};
        if (c == '\n')
            return line;
        line += c;
    }
}
