#include "Sprite.h"

#include <cmath>

Sprite::Sprite(const QPixmap& picture, QPoint designPlace, QSize designFieldSize, bool anchoredLeft)
    : picture_(picture), place_(designPlace),
      anchoredLeft_(anchoredLeft), horizontal_{designPlace.x() + rect().width() / 2,
                                               designFieldSize.width()},
      vertical_{designPlace.y() + rect().height() / 2, designFieldSize.height()} {}

bool Sprite::setLeft(int left, QSize fieldSize) {
    return moveAlong(place_.rx(), horizontal_, left, rect().width(), fieldSize.width());
}

bool Sprite::setTop(int top, QSize fieldSize) {
    return moveAlong(place_.ry(), vertical_, top, rect().height(), fieldSize.height());
}

bool Sprite::moveAlong(int& place, AxisAnchor& anchor, int to, int length, int fieldLength) {
    if (to == place)
        return false;
    place = to;
    anchor = {to + length / 2, fieldLength};
    return true;
}

int Sprite::laidOut(const AxisAnchor& anchor, int halfLength, int fieldLength) {
    if (anchor.fieldLength <= 0)
        return anchor.centre - halfLength;
    const double centre = static_cast<double>(anchor.centre) * fieldLength / anchor.fieldLength;
    return static_cast<int>(std::lround(centre)) - halfLength;
}

bool Sprite::followFieldSize(QSize fieldSize) {
    const QPoint before = place_;
    if (!anchoredLeft_)
        place_.setX(laidOut(horizontal_, rect().width() / 2, fieldSize.width()));
    place_.setY(laidOut(vertical_, rect().height() / 2, fieldSize.height()));
    return place_ != before;
}
