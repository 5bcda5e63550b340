// The programs' warnings would clutter the table, so they go to a file; on failure its path is
// printed, otherwise it is removed.
#include "ChildLog.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <unistd.h>

ChildLog::ChildLog() : fd_(mkstemp(path_)) {
    if (fd_ < 0)
        throw std::runtime_error("cannot create the log for the programs' stderr");
}

ChildLog::~ChildLog() {
    close(fd_);
    if (std::uncaught_exceptions() > 0)
        std::fprintf(stderr, "stderr of the measured programs: %s\n", path_);
    else
        unlink(path_);
}
