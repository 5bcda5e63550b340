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

long statusKiB(pid_t pid, std::string_view field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field))
            return std::stol(line.substr(field.size()));
    return -1;
}

} // namespace

long peakResidentKiB(pid_t pid) {
    return statusKiB(pid, "VmHWM:");
}

long residentKiB(pid_t pid) {
    return statusKiB(pid, "VmRSS:");
}

double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    // The command name may hold spaces and parentheses: the fields start after the last ')'.
    const auto nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(nameEnd + 1));
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    std::string skipped;
    for (int field = 3; field < 14; ++field)
        fields >> skipped;
    long long utime = 0;
    long long stime = 0;
    if (!(fields >> utime >> stime))
        return -1;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Schedule schedule(pid_t pid) {
    Schedule total;
    for (const auto& [name, thread] : scheduleByThreadName(pid)) {
        total.onCpuSeconds += thread.onCpuSeconds;
        total.runs += thread.runs;
    }
    return total;
}

std::map<std::string, Schedule> scheduleByThreadName(pid_t pid) {
    std::map<std::string, Schedule> threads;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        std::ifstream comm(task.path() / "comm");
        std::string name;
        long long taskNs = 0;
        long long waitingNs = 0;
        long long runs = 0;
        if (std::getline(comm, name) && schedstat >> taskNs >> waitingNs >> runs) {
            Schedule& thread = threads[name];
            thread.onCpuSeconds += static_cast<double>(taskNs) / 1e9;
            thread.runs += runs;
        }
    }
    return threads;
}

} // namespace proc_readings
