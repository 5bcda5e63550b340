// Starts and stops of listening as New, resume, Pause and End make them, timed one by one: a
// start is setListening(true) and the first keyboard poll after it, a stop is setListening(false).
#pragma once

#include "KeyStateSource.h"
#include "cdkeyboard.h"

#include <QTimer>
#include <functional>
#include <vector>

class ListenCycles {
public:
    // `source` must be listening; each start or stop then comes `spacingMs` after the one before,
    // from the event loop, `cycles` times each.
    ListenCycles(KeyStateSource& source, cdkeyboard& keyboard, int cycles, int spacingMs);

    // Runs the cycles, leaves the source listening and calls `done` with the line
    //   listen <cycles> <start median us> <start p95 us> <start max us>
    //          <stop median us> <stop p95 us> <stop max us>
    void run(std::function<void(const char* line)> done);

private:
    void step();

    KeyStateSource& source_;
    cdkeyboard& keyboard_;
    int cycles_;
    QTimer timer_;
    std::vector<double> startUs_, stopUs_;
    std::function<void(const char*)> done_;
};
