// A temporary file for the measured programs' stderr, kept only if the benchmark fails.
#pragma once

class ChildLog {
public:
    ChildLog();
    ~ChildLog();
    ChildLog(const ChildLog&) = delete;
    ChildLog& operator=(const ChildLog&) = delete;

    int fd() const { return fd_; }

private:
    char path_[32] = "/tmp/bench_probe_log.XXXXXX";
    int fd_;
};
