#include "Sprite.h"

#include <cmath>

Sprite::Sprite(const QPixmap& picture, QPoint designPlace, QSize designFieldSize, bool anchoredLeft)
    : picture_(picture), place_(designPlace),
      anchoredLeft_(anchoredLeft), horizontal_{designPlace.x() + rect().width() / 2,
                                               designFieldSize.width()},
      vertical_{designPlace.y() + rect().height() / 2, designFieldSize.height()} {}

bool Sprite::setLeft(int left, QSize fieldSize) {
    if (left == place_.x())
        return false;
    place_.setX(left);
    horizontal_ = {left + rect().width() / 2, fieldSize.width()};
    return true;
}

bool Sprite::setTop(int top, QSize fieldSize) {
    if (top == place_.y())
        return false;
    place_.setY(top);
    vertical_ = {top + rect().height() / 2, fieldSize.height()};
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
