// Whether a game runs here or over a network: either keeps the keys read and the screen on. It
// follows the game's own report, and is told of a match over a network.
#pragma once

#include "PlayReport.h"

class PlaysAnywhere : public PlayListener {
public:
    void setPlaying(bool playing) override {
        local_ = playing;
        report_.set(local_ || network_);
    }
    void setNetworkPlaying(bool playing) {
        network_ = playing;
        report_.set(local_ || network_);
    }
    PlayReport& plays() { return report_; }

private:
    bool local_ = false;
    bool network_ = false;
    PlayReport report_;
};
