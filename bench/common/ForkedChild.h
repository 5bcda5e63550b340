// A child process forked with a pipe from it, which the kernel ends when this process ends.
#pragma once

#include <sys/types.h>

struct ForkedChild {
    pid_t pid;   // 0 in the child
    int readEnd; // the pipe's ends, both closed on exec
    int writeEnd;
};

// Opens the pipe and forks; the child gets SIGTERM when this process ends. Throws when either
// fails.
ForkedChild forkWithPipe();
