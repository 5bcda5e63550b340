// Starts Xvfb with -displayfd, so the display is known only once the server is ready for clients.
#include "PrivateXServer.h"

#include "ForkedChild.h"
#include "ReadLine.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

PrivateXServer::PrivateXServer(const std::string& geometry) {
    // The server goes with us even if we are killed.
    const ForkedChild child = forkWithPipe();
    pid_ = child.pid;
    if (pid_ == 0) {
        // dup() drops close-on-exec: only Xvfb gets this end, later children do not.
        const std::string readyFd = std::to_string(dup(child.writeEnd));
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // -noreset keeps the server as it is when the last client leaves between two starts.
        execlp("Xvfb", "Xvfb", "-displayfd", readyFd.c_str(), "-screen", "0", geometry.c_str(),
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(child.writeEnd);
    const std::string number = readLine(child.readEnd, 15'000);
    close(child.readEnd);
    if (number.empty()) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("Xvfb did not start (is it installed?)");
    }
    display_ = ":" + number;
}

PrivateXServer::~PrivateXServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}
