// Parses /proc/<pid>/status and /proc/<pid>/stat.
#include "ProcReadings.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace proc_readings {

namespace {

// `field` includes its colon. stol skips the blanks before the number and stops at the unit, so
// "VmRSS:   5120 kB" gives 5120. Without such a line, or without the file, the result is -1.
long statusCount(const std::filesystem::path& path, std::string_view field) {
    std::ifstream status(path);
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field))
            return std::stol(line.substr(field.size()));
    return -1;
}

long statusKiB(pid_t pid, std::string_view field) {
    return statusCount("/proc/" + std::to_string(pid) + "/status", field);
}

// The fields of /proc/<pid>/stat after the command name, from the state (field 3) on; empty if it
// cannot be read.
std::string statFields(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    // The command name may hold spaces and parentheses: the fields start after the last ')'.
    const auto nameEnd = text.rfind(')');
    return nameEnd == std::string::npos ? std::string() : text.substr(nameEnd + 1);
}

} // namespace

long peakResidentKiB(pid_t pid) {
    return statusKiB(pid, "VmHWM:");
}

long residentKiB(pid_t pid) {
    return statusKiB(pid, "VmRSS:");
}

// A process that has ended but is not yet reaped still has a stat file, in state Z, so the file's
// existence is not enough. An unreadable file leaves no state to extract and gives false.
bool running(pid_t pid) {
    std::istringstream fields(statFields(pid));
    std::string state;
    return fields >> state && state != "Z" && state != "X";
}

double cpuSeconds(pid_t pid) {
    const std::string text = statFields(pid);
    if (text.empty())
        return -1;
    std::istringstream fields(text);
    // utime and stime are fields 14 and 15.
    std::string skipped;
    // The text starts at field 3, so eleven reads skip fields 3 to 13 and leave utime next.
    for (int field = 3; field < 14; ++field)
        fields >> skipped;
    long long utime = 0;
    long long stime = 0;
    if (!(fields >> utime >> stime))
        return -1;
    // Both counts are in clock ticks: at 100 ticks a second, 250 ticks are 2.5 s.
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Adds up the per-name totals, so it covers the threads alive at the moment of reading.
Schedule schedule(pid_t pid) {
    Schedule total;
    for (const auto& [name, thread] : scheduleByThreadName(pid)) {
        total.onCpuSeconds += thread.onCpuSeconds;
        total.runs += thread.runs;
        total.sleeps += thread.sleeps;
    }
    return total;
}

std::map<std::string, Schedule> scheduleByThreadName(pid_t pid) {
    std::map<std::string, Schedule> threads;
    // With the error code, a process that is already gone gives an empty listing instead of an
    // exception when the directory is opened.
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        std::ifstream comm(task.path() / "comm");
        std::string name;
        long long taskNs = 0;
        long long waitingNs = 0;
        long long runs = 0;
        // A thread may end between the listing and these reads; it then fails the test and adds
        // nothing. The time on the CPU comes in nanoseconds, so 1,500,000,000 adds 1.5 s.
        if (std::getline(comm, name) && schedstat >> taskNs >> waitingNs >> runs) {
            // Threads with the same name share one entry, so a pool of equally named workers
            // appears as their sum.
            Schedule& thread = threads[name];
            thread.onCpuSeconds += static_cast<double>(taskNs) / 1e9;
            thread.runs += runs;
            // The match is at the start of the line, so "nonvoluntary_ctxt_switches:" is not taken
            // for this field.
            thread.sleeps += statusCount(task.path() / "status", "voluntary_ctxt_switches:");
        }
    }
    return threads;
}

} // namespace proc_readings
