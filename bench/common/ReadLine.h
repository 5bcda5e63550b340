// Reads one line from a pipe, giving up after a time limit.
#pragma once

#include <string>

// The first line read from `fd`, without its newline; empty if the pipe closes or `timeoutMs`
// passes first.
std::string readLine(int fd, int timeoutMs);
