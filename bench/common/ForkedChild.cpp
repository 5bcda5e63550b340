// The pipe is made before the fork, so both sides hold it; the child asks for the death signal.
#include "ForkedChild.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <unistd.h>

ForkedChild forkWithPipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0)
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    return {pid, ends[0], ends[1]};
}
