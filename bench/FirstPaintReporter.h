// Prints the monotonic time of a widget's first paint event, once, for the start-up benchmark.
#pragma once

#include <QObject>

class QWidget;

// Watches `widget` until its first Paint event, then writes that moment (CLOCK_MONOTONIC, ns) as
// one line to stdout, flushes, and stops watching.
class FirstPaintReporter : public QObject {
public:
    explicit FirstPaintReporter(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool reported_ = false;
};
