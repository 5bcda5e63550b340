// A side of a network benchmark in a process of its own: forked before any Qt object exists, it
// runs its own Qt application and tells the parent through a pipe, the port it opened first.
#pragma once

#include "ForkedChild.h"
#include "ReadLine.h"

#include <cstdint>
#include <string>
#include <unistd.h>

// Forks a child that runs `child` with the pipe's write end (it must not return); reads the port
// the child names first, when asked to (0 when it names none within 10 s).
template <typename Child> ForkedChild startSide(Child child, std::uint16_t* port) {
    const ForkedChild forked = forkWithPipe();
    if (forked.pid == 0) {
        close(forked.readEnd);
        child(forked.writeEnd);
    }
    close(forked.writeEnd);
    if (port) {
        const std::string line = readLine(forked.readEnd, 10'000);
        *port = line.empty() ? 0 : static_cast<std::uint16_t>(std::stoul(line));
    }
    return forked;
}
