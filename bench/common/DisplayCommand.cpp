// The child reports a failed exec through the close-on-exec pipe, so a program that is not
// installed is told apart from one that ran and failed.
#include "DisplayCommand.h"

#include "ChildEnvironment.h"
#include "ForkedChild.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

void runOnDisplay(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& display, int outputFd) {
    // Both arrays are built before the fork, so the child has only descriptors to redirect before
    // exec.
    ChildEnvironment environment(display);
    std::vector<char*> argv = execArguments(program, arguments);
    const ForkedChild child = forkWithPipe();
    if (child.pid == 0) {
        dup2(outputFd, STDOUT_FILENO);
        dup2(outputFd, STDERR_FILENO);
        execvpe(program.c_str(), argv.data(), environment.envp());
        // Saved at once, because the write below may change errno.
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(child.writeEnd, &error, sizeof error);
        // _exit skips the exit handlers and stdio buffers inherited from the parent, which would
        // otherwise run or be flushed twice.
        _exit(127);
    }
    // While the parent held this end open, the read below would never see the end of the pipe
    // after a successful exec.
    close(child.writeEnd);
    int execError = 0;
    // Blocks until exec settles: success closes the child's end and gives 0 bytes, failure
    // delivers a whole int.
    const ssize_t got = read(child.readEnd, &execError, sizeof execError);
    close(child.readEnd);
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (got == static_cast<ssize_t>(sizeof execError))
        throw std::runtime_error("cannot run " + program + ": " + std::strerror(execError) +
                                 " (is it installed?)");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " failed (status " + std::to_string(status) + ")");
}
