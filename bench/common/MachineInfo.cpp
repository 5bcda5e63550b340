// Reads the CPU model from /proc/cpuinfo, the kernel from uname and the load from /proc/loadavg.
#include "MachineInfo.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

std::string cpuModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line))
        if (line.starts_with("model name")) {
            const auto colon = line.find(':');
            // Skips the colon and the space after it: "model name : Foo 3" gives "Foo 3".
            return colon == std::string::npos ? line : line.substr(colon + 2);
        }
    return "unknown";
}

} // namespace

void printMachineLine() {
    utsname system{};
    uname(&system);
    std::printf("machine: %s, %ld online CPUs, %s %s\n", cpuModel().c_str(),
                sysconf(_SC_NPROCESSORS_ONLN), system.sysname, system.release);
    // Into a file or pipe stdout is fully buffered; flushing keeps this line ahead of whatever the
    // run does next.
    std::fflush(stdout);
}

void printLoad(const char* when) {
    std::ifstream loadavg("/proc/loadavg");
    // Kept as text, so the figures print just as the kernel formats them; if the file cannot be
    // read they stay empty.
    std::string one, five, fifteen;
    loadavg >> one >> five >> fifteen;
    std::printf("load average %s: %s %s %s\n", when, one.c_str(), five.c_str(), fifteen.c_str());
    std::fflush(stdout);
}
