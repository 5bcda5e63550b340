// What the gamepads add to the keyboard polls: the first pad read, which loads and opens SDL, and
// then the time of one pad read (SDL's update, its hot-plug check and the marking of held inputs)
// with none, one and two virtual pads plugged in, each holding a button.
// Usage: bench_pad_poll [--polls N] (per batch; 5 batches per count of pads).
#include "MonotonicClock.h"
#include "Options.h"
#include "Percentiles.h"
#include "SdlPads.h"
#include "VirtualPad.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int batches = 5;

double nanosecondsPerPoll(SdlPads& pads, int polls) {
    std::array<std::uint8_t, 256> states{};
    const long long start = bench_clock::monotonicNs();
    for (int i = 0; i < polls; ++i)
        pads.addPadStates(states);
    return static_cast<double>(bench_clock::monotonicNs() - start) / polls;
}

} // namespace

int main(int argc, char** argv) {
    int polls = 100000;
    if (!readOptions(argc, argv, {{"--polls", 1, polls}}, {}, "[--polls N]"))
        return 2;
    SdlPads pads;
    const long long loadStart = bench_clock::monotonicNs();
    const bool available = pads.available();
    std::printf("first pad read, loading and opening SDL: %.2f ms\n",
                static_cast<double>(bench_clock::monotonicNs() - loadStart) / 1e6);
    if (!available) {
        std::printf("SDL has no joystick support here: no pad is ever read\n");
        return 1;
    }
    std::vector<std::unique_ptr<VirtualPad>> plugged;
    for (std::size_t count = 0; count <= padCount; ++count) {
        if (count > 0) {
            plugged.push_back(std::make_unique<VirtualPad>());
            plugged.back()->hold(PadInput::South);
        }
        nanosecondsPerPoll(pads, polls / 10 + 1);
        std::vector<double> samples;
        for (int batch = 0; batch < batches; ++batch)
            samples.push_back(nanosecondsPerPoll(pads, polls));
        std::printf("pads plugged in: %zu, ns per pad read: median %.0f, min %.0f (%d batches of "
                    "%d)\n",
                    count, percentiles::median(samples),
                    *std::min_element(samples.begin(), samples.end()), batches, polls);
    }
    return 0;
}
