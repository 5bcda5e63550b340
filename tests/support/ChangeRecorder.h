// A listener of the key reads and of the game's run that records each change it hears, 1 for on
// and 0 for off.
#pragma once

#include "KeyListener.h"
#include "PlayListener.h"

#include <vector>

struct ChangeRecorder : KeyListener, PlayListener {
    std::vector<int> changes;
    void setListening(bool listening) override { changes.push_back(listening ? 1 : 0); }
    void setPlaying(bool playing) override { changes.push_back(playing ? 1 : 0); }
};
