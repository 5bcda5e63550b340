// Watches every event of the application for Paint and sums the areas of the rectangles each one
// asks to repaint.
#include "PaintTally.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <cstdio>

PaintTally::PaintTally(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

void PaintTally::printLine() const {
    std::printf("painted %lld %lld\n", events_, pixels_);
    std::fflush(stdout);
}

bool PaintTally::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++events_;
        for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
            pixels_ += static_cast<long long>(rect.width()) * rect.height();
    }
    return false;
}
