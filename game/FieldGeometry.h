// Bounds of the playing field, computed afresh from the window's outer size W x H.
// Integer division truncates toward zero, as C++'s does.
#pragma once

#include <cstdint>

namespace field {

// The lowest top row of a paddle is H less this: 54 rows of frame, caption and menu, 41 of paddle.
constexpr std::int32_t paddleBottomMargin = 95;
// The paddle's middle row, counted from its top: computer players and the mouse line it up.
constexpr std::int32_t paddleMiddle = 20;
// A paddle reaches the ball while the ball's top row lies less than this above the paddle's top.
constexpr std::int32_t reachAbovePaddle = 15;
// A paddle reaches the ball while the ball's top row lies less than this below the paddle's top.
constexpr std::int32_t reachBelowPaddle = 40;
// The left paddle returns the ball while its X is below this.
constexpr std::int32_t leftReturnZone = 18;
// The right paddle returns the ball while its X is above W less this.
constexpr std::int32_t rightReturnDepth = 45;

constexpr std::int32_t serveColumn(std::int32_t w) {
    return (w - 17) / 2;
}
constexpr std::int32_t serveRow(std::int32_t h) {
    return (h - 60) / 2;
}
constexpr std::int32_t paddleStartRow(std::int32_t h) {
    return (h - paddleBottomMargin) / 2;
}
constexpr std::int32_t paddleBottomLimit(std::int32_t h) {
    return h - paddleBottomMargin;
}
constexpr std::int32_t bottomBounceLine(std::int32_t h) {
    return h - 72;
}

// The right paddle's left column as drawn in the field of the design size.
constexpr std::int32_t rightPaddleDesignColumn = 716;
// Where the right paddle returns the ball and where it is drawn follow different formulas, on
// purpose. The return line keeps a fixed distance from the window's right edge, so that the rules
// decide every point from the window's size alone; the drawn paddle keeps its centre's share of
// the field's width, as every sprite does when the field is resized (app/Sprite.h). They agree
// only at the design size, where the ball turns one column short of the drawn paddle; in a wider
// window it turns nearer to or inside the drawing, in a narrower one further short of it. Moving
// either would change who wins a point or what the players see.
constexpr std::int32_t rightReturnLine(std::int32_t w) {
    return w - rightReturnDepth;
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
