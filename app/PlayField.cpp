#include "PlayField.h"

#include "FieldColour.h"
#include "SpritePictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
QPixmap drawable(const QImage& picture) {
    return QPixmap::fromImage(sprite_pictures::withWhiteTransparent(picture));
}
} // namespace

PlayField::PlayField(QWidget* parent) : QWidget(parent) {
    const QPixmap ball = drawable(sprite_pictures::ballPicture());
    const QPixmap paddle = drawable(sprite_pictures::paddlePicture());
    sprites_.emplace_back(ball, QPoint(343, 213), designSize, false);
    sprites_.emplace_back(paddle, QPoint(0, 199), designSize, true);
    sprites_.emplace_back(paddle, QPoint(field::rightPaddleDesignColumn, 196), designSize, false);

    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setColor(fieldColourAtStart);
    resize(designSize);
}

QColor PlayField::color() const {
    return palette().color(QPalette::Window);
}

void PlayField::setColor(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    update();
}

void PlayField::setSpriteLeft(Sprite& sprite, int left) {
    const QRect before = sprite.rect();
    if (sprite.setLeft(left, size()))
        repaintMove(before, sprite.rect());
}

void PlayField::setSpriteTop(Sprite& sprite, int top) {
    const QRect before = sprite.rect();
    if (sprite.setTop(top, size()))
        repaintMove(before, sprite.rect());
}

void PlayField::repaintMove(const QRect& before, const QRect& after) {
    // A sprite moves a few pixels a frame: one rectangle covering both places costs a fraction of
    // two in the repaint bookkeeping, and hardly more pixels.
    if (before.intersects(after)) {
        update(before.united(after));
        return;
    }
    update(before);
    update(after);
}

QRect PlayField::noticeRect() const {
    return QRect(4, height() - fontMetrics().height() - 4, width() - 8, fontMetrics().height());
}

void PlayField::setNotice(const QString& text) {
    update(noticeRect());
    notice_ = text;
    update(noticeRect());
}

void PlayField::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), color());
    if (!notice_.isEmpty() && noticeRect().intersects(event->rect()))
        painter.drawText(noticeRect(), Qt::AlignLeft | Qt::AlignVCenter, notice_);
    for (const Sprite& sprite : sprites_)
        if (sprite.rect().intersects(event->rect()))
            painter.drawPixmap(sprite.rect().topLeft(), sprite.picture());
}

void PlayField::resizeEvent(QResizeEvent* event) {
    for (Sprite& sprite : sprites_)
        sprite.followFieldSize(size());
    QWidget::resizeEvent(event);
}

void PlayField::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    for (const Sprite& sprite : sprites_)
        if (sprite.rect().contains(at))
            return;
    if (onMouseMove_)
        onMouseMove_(at.y());
}
