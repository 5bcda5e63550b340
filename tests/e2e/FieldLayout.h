// Where the game puts its sprites, as the end-to-end tests expect them: the paddles in a window of
// the default size, as New puts them and how far down they go, and the serve point of any window.
#pragma once

#include "FieldGeometry.h"
#include "GameTerms.h"

#include <QPoint>

constexpr int paddleStartTop = 201;
constexpr int paddleLowestTop = 403;
constexpr int rightPaddleLeft = 716;

// The right paddle keeps its centre (724 in the 734 px wide design field) at the same fraction of
// the field's width: at the right edge, however wide the window manager makes the field.
inline int rightPaddleLeftIn(int fieldWidth) {
    return qRound(724.0 * fieldWidth / 734) - 8;
}

// The ball's place at New and at each serve, in a window of this outer size.
constexpr QPoint servePoint(int outerWidth, int outerHeight) {
    return {field::serveColumn(outerWidth), field::serveRow(outerHeight)};
}
// The same in a window of the default size.
constexpr QPoint designServePoint = servePoint(designOuterWidth, designOuterHeight);
