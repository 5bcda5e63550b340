// Xlib and its XTEST extension: XSync after each request waits until the server has carried it out,
// and XGetImage reads a window's pixels as the server holds them.
#include "ScreenWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// The middle column of the left paddle, 17 pixels wide at the field's left edge.
constexpr int paddleColumn = 8;
constexpr auto windowPollInterval = std::chrono::milliseconds(50);

std::optional<pid_t> pidOf(Display* display, Window window, Atom pidAtom) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success ||
        data == nullptr)
        return std::nullopt;
    std::optional<pid_t> pid;
    // Format 32 comes as longs, whatever their width.
    if (format == 32 && count == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<const unsigned long*>(data));
    XFree(data);
    return pid;
}

struct Run {
    int top;
    int length;
};

// The runs of rows that are not the column's commonest colour, the field's; the menu bar is the
// run at row 0 and is left out.
std::vector<Run> sprites(const std::vector<unsigned long>& column) {
    std::map<unsigned long, int> counts;
    for (unsigned long pixel : column)
        ++counts[pixel];
    const unsigned long field =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    std::vector<Run> runs;
    const int rows = static_cast<int>(column.size());
    for (int row = 0; row < rows;) {
        if (column[row] == field) {
            ++row;
            continue;
        }
        const int top = row;
        while (row < rows && column[row] != field)
            ++row;
        if (top > 0)
            runs.push_back({top, row - top});
    }
    return runs;
}

} // namespace

ScreenWatch::ScreenWatch(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr)
        throw std::runtime_error("cannot open the display " + display);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        XCloseDisplay(display_);
        throw std::runtime_error("the X server has no XTEST extension");
    }
}

ScreenWatch::~ScreenWatch() {
    XCloseDisplay(display_);
}

void ScreenWatch::focusWindowOf(pid_t pid, int timeoutMs) {
    const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (window_ = 0; window_ == 0; std::this_thread::sleep_for(windowPollInterval)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("no window of pid " + std::to_string(pid) + " was shown");
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
            continue;
        long largest = 0;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (pidOf(display_, children[i], pidAtom) != pid ||
                !XGetWindowAttributes(display_, children[i], &attributes) ||
                attributes.map_state != IsViewable)
                continue;
            const long area = static_cast<long>(attributes.width) * attributes.height;
            if (area > largest) {
                largest = area;
                window_ = children[i];
                height_ = attributes.height;
            }
        }
        if (children != nullptr)
            XFree(children);
    }
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
    paddleHeight_ = 0;
}

void ScreenWatch::key(const char* name, bool down) {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(name));
    if (code == 0)
        throw std::runtime_error(std::string("no key for ") + name + " on this display");
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    XSync(display_, False);
}

std::optional<int> ScreenWatch::leftPaddleTop() {
    XImage* image = XGetImage(display_, window_, paddleColumn, 0, 1,
                              static_cast<unsigned int>(height_), AllPlanes, ZPixmap);
    if (image == nullptr)
        return std::nullopt;
    std::vector<unsigned long> column(static_cast<std::size_t>(height_));
    for (int row = 0; row < height_; ++row)
        column[static_cast<std::size_t>(row)] = XGetPixel(image, 0, row);
    XDestroyImage(image);
    const std::vector<Run> runs = sprites(column);
    if (paddleHeight_ == 0 && !runs.empty())
        paddleHeight_ = std::max_element(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
                            return a.length < b.length;
                        })->length;
    const auto paddle = std::find_if(
        runs.begin(), runs.end(), [this](const Run& run) { return run.length == paddleHeight_; });
    if (paddle == runs.end())
        return std::nullopt;
    return paddle->top;
}
