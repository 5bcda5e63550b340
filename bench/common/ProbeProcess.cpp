// Launches a probe with fork/execve; the child stamps the monotonic time into a shared page just
// before exec, so fork and environment set-up do not count towards start-up.
#include "ProbeProcess.h"

#include "ChildEnvironment.h"
#include "ForkedChild.h"
#include "MonotonicClock.h"
#include "ReadLine.h"

#include <charconv>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

ProbeProcess::ProbeProcess(const std::string& path, const std::vector<std::string>& arguments,
                           const std::string& display, int stderrFd) {
    ChildEnvironment environment(display);
    std::vector<char*> argv = execArguments(path, arguments);
    // The mapping must be shared: in ordinary memory the child would write the time to its own
    // copy and the parent would never see it. The parent's mapping outlives the child's exec.
    void* shared =
        mmap(nullptr, sizeof(long long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw std::runtime_error("mmap failed");
    execNs_ = static_cast<long long*>(shared);
    const ForkedChild child = forkWithPipe();
    pid_ = child.pid;
    if (pid_ == 0) {
        // The copies made by dup2 stay open across exec, while the original pipe end closes
        // itself.
        dup2(child.writeEnd, STDOUT_FILENO);
        dup2(stderrFd, STDERR_FILENO);
        *execNs_ = bench_clock::monotonicNs();
        execve(path.c_str(), argv.data(), environment.envp());
        _exit(127);
    }
    // With the parent's copy closed, the pipe ends when the probe does, so a reader need not wait
    // out its timeout.
    close(child.writeEnd);
    stdoutFd_ = child.readEnd;
}

ProbeProcess::~ProbeProcess() {
    // stop() resets pid_ to -1, so a probe already stopped is not signalled again; kill with -1
    // would address every process we may signal.
    if (pid_ > 0)
        stop();
    close(stdoutFd_);
    munmap(execNs_, sizeof(long long));
}

std::string ProbeProcess::nextLine(int timeoutMs) {
    return readLine(stdoutFd_, timeoutMs);
}

std::string ProbeProcess::waitForReady() {
    constexpr std::string_view prefix = "ready ";
    const std::string line = nextLine(30'000);
    if (!line.starts_with(prefix))
        throw std::runtime_error("the probe did not start (it said \"" + line + "\")");
    return line.substr(prefix.size());
}

long long ProbeProcess::waitForFirstPaint(int timeoutMs) {
    const std::string line = nextLine(timeoutMs);
    // The whole line must be one number. Both times are on the same system-wide clock, so an exec
    // at 5,000,000,000 and a paint at 5,120,000,000 give 120,000,000 ns, or 120 ms.
    long long paintNs = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), paintNs);
    if (line.empty() || error != std::errc() || end != line.data() + line.size())
        throw std::runtime_error("no first-paint time from pid " + std::to_string(pid_) +
                                 " (line \"" + line + "\")");
    return paintNs - *execNs_;
}

long ProbeProcess::stop() {
    kill(pid_, SIGTERM);
    rusage usage{};
    // wait4 reaps the child and returns the usage of that child alone, not of all children so far.
    wait4(pid_, nullptr, 0, &usage);
    pid_ = -1;
    return usage.ru_maxrss;
}

std::string programBesideThis(const char* name) {
    // The link names the running binary itself, so neither the working directory nor argv[0]
    // matters.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}
