// One picture drawn on the field at a left and top of its own. A sprite without an anchor to the
// field's left edge keeps its centre at the same fraction of the field's size when the field is
// resized, as measured when it was last placed.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>

class Sprite {
public:
    Sprite(const QPixmap& picture, QPoint designPlace, QSize designFieldSize, bool anchoredLeft);

    const QPixmap& picture() const { return picture_; }
    QRect rect() const { return QRect(place_, picture_.deviceIndependentSize().toSize()); }

    // Returns whether the sprite moved.
    bool setLeft(int left, QSize fieldSize);
    bool setTop(int top, QSize fieldSize);
    // Follows a new field size by the layout rule; returns whether the sprite moved.
    bool followFieldSize(QSize fieldSize);

private:
    // Where the sprite's centre stood, and in how long a field, when last placed on one axis.
    struct AxisAnchor {
        int centre;
        int fieldLength;
    };
    static int laidOut(const AxisAnchor& anchor, int halfLength, int fieldLength);
    // Places the sprite at `to` on one axis, its `length` long, and anchors it there.
    static bool moveAlong(int& place, AxisAnchor& anchor, int to, int length, int fieldLength);

    QPixmap picture_;
    QPoint place_;
    bool anchoredLeft_;
    AxisAnchor horizontal_;
    AxisAnchor vertical_;
};
