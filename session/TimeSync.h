// Keeps two sessions level in time: each side tells the other how far it runs ahead of the last
// tick it heard the other run, and a side that runs ahead lengthens its control ticks a little
// until the other catches up, rather than running into the prediction window.
#pragma once

#include <cstdint>

class TimeSync {
public:
    // A datagram of the other side, sent before its tick `peerTick`, that says it ran `advantage`
    // ticks ahead; an older one than the newest heard says nothing.
    void heard(std::uint32_t peerTick, std::int8_t advantage);
    // How many ticks this side runs ahead of the last it heard the other run, as a datagram sent
    // before tick `next` says it.
    std::int8_t advantageAt(std::uint64_t next);
    // The period of a control tick that keeps the two sides level: 10 ms, and up to 3 % longer
    // while this side runs ahead of the other.
    std::uint32_t tickPeriodMicros() const;

private:
    std::uint64_t peerTick_ = 0;
    // Smoothed advantages: how far each side runs ahead of what it last heard of the other.
    double localAdvantage_ = 0;
    double remoteAdvantage_ = 0;
};
