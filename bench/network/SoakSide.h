// One machine of a long network match, in a process of its own: a made-up player plays it for a
// set time, and what matters for a match that must last is watched (whether and when it ended and
// how long the other side had been silent then, the stalls, the rollbacks, a desync, the resident
// memory at the start and the end), to be told in one line.
#pragma once

#include "NetworkMatch.h"
#include "ScriptedSide.h"

#include <QElapsedTimer>

#include <string>

class SoakSide {
public:
    SoakSide(PeerRole role, std::uint64_t playerSeed);

    NetworkMatch& match() { return match_; }
    // Starts the clock of the run once the match plays; calls `done` after `seconds` of it, or
    // when the match ends before.
    void play(int seconds, std::function<void()> done);
    // What was seen, in one line.
    std::string report() const;

private:
    void watchTick();
    void finish();

    ScriptedSide player_;
    NetworkMatch match_;
    std::function<void()> done_;
    int seconds_ = 0;
    bool finished_ = false;
    QElapsedTimer clock_;
    long rssStartKiB_ = -1;
    long rssEndKiB_ = -1;
    // When the match stopped playing, in ms of the run; -1 while it plays.
    qint64 endedAtMs_ = -1;
    NetworkMatch::State endState_ = NetworkMatch::State::Playing;
    // The other side's silence at the last control tick before the end.
    std::uint32_t silenceBeforeEndMs_ = 0;
    qint64 waitingSinceMs_ = -1;
    qint64 longestWaitMs_ = 0;
    std::uint32_t roundTripShownMs_ = 0;
};
