/*
 * Times paddle key presses by watching the screen for the paddle to move. The paddle's starting
 * top is read once, then each press reads the current top, picks a key from the two, and holds it
 * while polling for a different top. Each press adds either one latency or one to the unseen
 * count.
 */
#include "KeyToScreen.h"

#include "MonotonicClock.h"
#include "ScreenWatch.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using std::chrono::milliseconds;

constexpr auto readingInterval = std::chrono::microseconds(200);
// A reading with the ball over the paddle finds no paddle: wait for the ball to pass.
constexpr auto ballPassing = milliseconds(20);
// With 20 ms between readings, this gives up after about 2 s.
constexpr int readingsForAPaddle = 100;

long long msSince(long long startNs) {
    return (bench_clock::monotonicNs() - startNs) / 1'000'000;
}

int paddleTop(ScreenWatch& watch) {
    for (int reading = 0; reading < readingsForAPaddle; ++reading) {
        if (const std::optional<int> top = watch.leftPaddleTop())
            return *top;
        std::this_thread::sleep_for(ballPassing);
    }
    throw std::runtime_error("the left paddle is not to be seen on the screen");
}

void pressOnce(ScreenWatch& watch, int startTop, std::mt19937& random, KeyToScreen& figures) {
    const int before = paddleTop(watch);
    // Screen y grows downwards, so a larger top is a lower paddle; choosing by side keeps steering
    // it back towards its start.
    const char* key = before > startTop ? "a" : "z";
    const milliseconds hold(std::uniform_int_distribution(150, 250)(random));
    // Taken before the key is sent, so the latency includes sending it.
    const long long downNs = bench_clock::monotonicNs();
    watch.key(key, true);
    bool seen = false;
    while (msSince(downNs) < hold.count()) {
        if (!seen) {
            const std::optional<int> top = watch.leftPaddleTop();
            // An empty reading means the paddle was not found, which does not count as movement.
            if (top && *top != before) {
                figures.latencyMs.push_back(
                    static_cast<double>(bench_clock::monotonicNs() - downNs) / 1e6);
                seen = true;
            }
        }
        // The loop runs on after the movement is seen, so the key stays down for its full drawn
        // time.
        std::this_thread::sleep_for(readingInterval);
    }
    watch.key(key, false);
    if (!seen)
        ++figures.unseen;
    std::this_thread::sleep_for(milliseconds(std::uniform_int_distribution(300, 600)(random)));
}

} // namespace

void pressPaddleKeys(ScreenWatch& watch, int presses, std::mt19937& random, KeyToScreen& figures) {
    const int startTop = paddleTop(watch);
    for (int i = 0; i < presses; ++i)
        pressOnce(watch, startTop, random, figures);
}
