// When the keys must be read: while a game runs unpaused, or while a key capture waits (captures
// nest). Its listeners are told when that begins and when it ends, and read nothing in between.
#pragma once

#include "ChangeReport.h"
#include "KeyListener.h"
#include "PlayListener.h"

class KeyReadDemand : public PlayListener {
public:
    // The listener must outlive the demand.
    void addListener(KeyListener& listener) { listening_.addListener(listener); }

    // Follows the game's report of whether it runs.
    void setPlaying(bool playing) override;
    void captureStarted();
    void captureEnded();

private:
    void update() { listening_.set(gameRunning_ || captures_ > 0); }

    bool gameRunning_ = false;
    int captures_ = 0;
    // Starting to listen again costs a fresh look at the held keys: only a change is told.
    ChangeReport<KeyListener, &KeyListener::setListening> listening_;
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
