// Finds the sprites on a screenshot of the field by their marking colours, the ball's maroon and
// the paddles' orange bands, and compares them with where a layout puts them.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

// The sprites' top-left corners in field coordinates.
struct SpriteLayout {
    QPoint ball;
    QPoint paddle1;
    QPoint paddle2;
};

// Empty when every maroon and orange pixel of the field is where the layout puts the sprites
// (drawn ball first, white transparent, so a paddle hides what it covers of the ball); otherwise
// says what was found where.
QString layoutMismatch(const QImage& screenshot, const QRect& fieldOnScreen,
                       const SpriteLayout& layout);
