// Paddle key presses as a person makes them, each timed from the key going down to the first frame
// on the screen with the paddle moved.
#pragma once

#include <random>
#include <vector>

class ScreenWatch;

struct KeyToScreen {
    std::vector<double> latencyMs;
    int unseen = 0; // presses whose hold ended with the paddle still where it was
};

// Presses the left paddle's keys `presses` times in the game just begun in the watched window:
// each held 150 to 250 ms, 300 to 600 ms apart, up when the paddle is below where it started, down
// otherwise; from each press the server's pixels of the paddle's column are read every 0.2 ms
// until the paddle has moved.
void pressPaddleKeys(ScreenWatch& watch, int presses, std::mt19937& random, KeyToScreen& figures);
