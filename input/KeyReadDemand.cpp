#include "KeyReadDemand.h"

void KeyReadDemand::addListener(KeyListener& listener) {
    listeners_.push_back(&listener);
    listener.setListening(listening_);
}

void KeyReadDemand::setGameRunning(bool running) {
    gameRunning_ = running;
    tellListeners();
}

void KeyReadDemand::captureStarted() {
    ++captures_;
    tellListeners();
}

void KeyReadDemand::captureEnded() {
    if (captures_ > 0)
        --captures_;
    tellListeners();
}

// Only a change is told: starting to listen again costs a fresh look at the held keys.
void KeyReadDemand::tellListeners() {
    if (keysNeeded() == listening_)
        return;
    listening_ = keysNeeded();
    for (KeyListener* listener : listeners_)
        listener->setListening(listening_);
}
