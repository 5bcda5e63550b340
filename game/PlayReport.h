// Whether a game runs, as the main window reports it, told to its listeners at each change. Unlike
// the key reads, a key capture has no part in it.
#pragma once

#include "PlayListener.h"

#include <vector>

class PlayReport {
public:
    // The listener must outlive the report; it is told at once if a game runs.
    void addListener(PlayListener& listener);
    void setPlaying(bool playing);

private:
    bool playing_ = false;
    std::vector<PlayListener*> listeners_;
};
