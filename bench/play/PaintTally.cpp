// Watches every event of the application for Paint, sums the areas of the rectangles each one
// asks to repaint, and prints the totals from a one-second timer.
#include "PaintTally.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTimer>
#include <cstdio>

PaintTally::PaintTally(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
    auto* report = new QTimer(this);
    connect(report, &QTimer::timeout, this, [this] {
        std::printf("painted %lld %lld\n", events_, pixels_);
        std::fflush(stdout);
    });
    report->start(1000);
}

bool PaintTally::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++events_;
        for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
            pixels_ += static_cast<long long>(rect.width()) * rect.height();
    }
    return false;
}
