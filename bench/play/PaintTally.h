// Counts the paint events of the game's widgets and the pixels they cover, and prints the running
// totals when asked: "painted <events> <pixels>".
#pragma once

#include <QObject>

class PaintTally : public QObject {
public:
    explicit PaintTally(QObject* parent);

    void printLine() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    long long events_ = 0;
    long long pixels_ = 0;
};
