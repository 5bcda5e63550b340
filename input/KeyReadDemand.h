// When the keys must be read: while a game runs unpaused, or while a key capture waits (captures
// nest). Its listeners are told when that begins and when it ends, and read nothing in between.
#pragma once

#include "KeyListener.h"

#include <vector>

class KeyReadDemand {
public:
    // The listener must outlive the demand.
    void addListener(KeyListener& listener);

    // The game's control tick is running (New, resume) or not (Pause, End, the window's close).
    void setGameRunning(bool running);
    void captureStarted();
    void captureEnded();

private:
    bool keysNeeded() const { return gameRunning_ || captures_ > 0; }
    void tellListeners();

    bool gameRunning_ = false;
    int captures_ = 0;
    bool listening_ = false;
    std::vector<KeyListener*> listeners_;
};

// A key capture's share of the demand, for as long as the capture lasts.
class CaptureKeyReads {
public:
    explicit CaptureKeyReads(KeyReadDemand& demand) : demand_(demand) { demand_.captureStarted(); }
    ~CaptureKeyReads() { demand_.captureEnded(); }
    CaptureKeyReads(const CaptureKeyReads&) = delete;
    CaptureKeyReads& operator=(const CaptureKeyReads&) = delete;

private:
    KeyReadDemand& demand_;
};
