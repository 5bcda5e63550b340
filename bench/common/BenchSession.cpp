/*
 * Gives a driver's probes one display and one stderr log, and turns an exception from the driver's
 * run into exit status 1.
 */
#include "BenchSession.h"

#include "MachineInfo.h"

#include <cstdio>
#include <exception>

// context_ is filled from server_ and log_, so both must stay declared before it.
BenchSession::BenchSession(const std::string& geometry)
    : server_(geometry), context_{server_.display(), server_.pid(), log_.fd()} {
    printMachineLine();
    std::printf("display: Xvfb %s %s (own server, no window manager)\n", server_.display().c_str(),
                geometry.c_str());
    std::fflush(stdout);
}

int runDriver(const char* name, const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
    return 0;
}
