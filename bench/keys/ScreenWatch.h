// An X client on the benchmark's display that plays a person at the game's window: it finds the
// window a process shows, gives it the focus, presses keys through XTEST, and reads where the left
// paddle is from the pixels the X server holds, the screen as a person sees it.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

struct _XDisplay;

class ScreenWatch {
public:
    // Opens `display`; throws std::runtime_error if it cannot, or if the server lacks XTEST.
    explicit ScreenWatch(const std::string& display);
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // Waits up to `timeoutMs` for a viewable top-level window of `pid` (the largest, if several)
    // and gives it the focus; throws std::runtime_error if none comes.
    void focusWindowOf(pid_t pid, int timeoutMs);
    // Holds or lets go of the key of this X key symbol name ("a", "F2"), and returns once the
    // server has done it.
    void key(const char* name, bool down);

    // The left paddle's top row in the window as drawn now: the run of rows in the column through
    // its middle that are not the field's colour and as tall as the paddle (learnt at the first
    // reading, with the ball at the serve point, away from the paddle); none while the ball
    // touches it.
    std::optional<int> leftPaddleTop();

private:
    _XDisplay* display_;
    unsigned long window_ = 0;
    int height_ = 0;
    int paddleHeight_ = 0;
};
