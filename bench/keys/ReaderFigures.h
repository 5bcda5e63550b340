// One reader of the key read benchmark and the figures of its runs, one sample per run.
#pragma once

#include <vector>

struct ListenFigures {
    std::vector<double> startMedianUs, startP95Us, startMaxUs, stopMedianUs, stopP95Us, stopMaxUs;
};

struct Reader {
    const char* name;  // in the samples lines
    const char* probe; // the probe's reader
    const char* what;  // in the tables
    bool keyHeld;      // a key is held on the display while the probe runs
    std::vector<double> percent{}, scheduledPercent{}, runs{}, serverPercent{}, serverRuns{};
    std::vector<double> medianUs{}, p95Us{};
    ListenFigures listen{}; // the raw readers' only
};
