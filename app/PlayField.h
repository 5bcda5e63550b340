// The playing field: the main window's client area with its background colour and the three
// sprites, drawn in creation order (ball, left paddle, right paddle). Only moved sprites repaint.
#pragma once

#include "FieldColour.h"
#include "GameTerms.h"
#include "Sprite.h"

#include <QWidget>
#include <functional>
#include <vector>

class PlayField : public QWidget, public FieldColour {
public:
    static constexpr QSize designSize{designFieldWidth, designFieldHeight};

    explicit PlayField(QWidget* parent = nullptr);

    Sprite& m() { return sprites_[0]; }
    Sprite& p1() { return sprites_[1]; }
    Sprite& p2() { return sprites_[2]; }

    // Moves a sprite, repainting only where it was and where it is now.
    void setSpriteLeft(Sprite& sprite, int left);
    void setSpriteTop(Sprite& sprite, int top);

    QColor color() const override;
    void setColor(const QColor& color) override;

    // A line of text shown at the bottom of the field until it is set empty again.
    QString notice() const { return notice_; }
    void setNotice(const QString& text);

    // Called with the pointer's Y for each mouse move that is not over a sprite.
    void setMouseMoveHandler(std::function<void(int y)> handler) {
        onMouseMove_ = std::move(handler);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void repaintMove(const QRect& before, const QRect& after);

    std::vector<Sprite> sprites_;
    QRect noticeRect() const;

    std::function<void(int)> onMouseMove_;
    QString notice_;
};
