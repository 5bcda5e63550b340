/*
 * Counts waiting captures and recomputes the demand after each change; an unmatched end leaves
 * zero.
 */
#include "KeyReadDemand.h"

void KeyReadDemand::setPlaying(bool playing) {
    gameRunning_ = playing;
    update();
}

void KeyReadDemand::captureStarted() {
    ++captures_;
    update();
}

void KeyReadDemand::captureEnded() {
    if (captures_ > 0)
        --captures_;
    update();
}
