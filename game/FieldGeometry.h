// Bounds of the playing field, computed afresh from the window's outer size W x H.
// Integer division truncates toward zero, as C++'s does.
#pragma once

#include <cstdint>

namespace field {

constexpr std::int32_t serveColumn(std::int32_t w) {
    return (w - 17) / 2;
}
constexpr std::int32_t serveRow(std::int32_t h) {
    return (h - 60) / 2;
}
constexpr std::int32_t paddleStartRow(std::int32_t h) {
    return (h - 95) / 2;
}
constexpr std::int32_t paddleBottomLimit(std::int32_t h) {
    return h - 95;
}
constexpr std::int32_t bottomBounceLine(std::int32_t h) {
    return h - 72;
}
constexpr std::int32_t rightReturnLine(std::int32_t w) {
    return w - 45;
}
constexpr std::int32_t rightGoalLine(std::int32_t w) {
    return w - 25;
}
constexpr std::int32_t rightAimColumn(std::int32_t w) {
    return w;
}

// The outer size around a client area (the field): the frame adds 8 to the width, the frame, the
// caption and the menu bar 54 to the height.
constexpr std::int32_t outerWidthOfClient(std::int32_t clientWidth) {
    return clientWidth + 8;
}
constexpr std::int32_t outerHeightOfClient(std::int32_t clientHeight) {
    return clientHeight + 54;
}

} // namespace field
