// The yardstick for start-up: a bare main window of the game's size with a two-menu bar, printing
// the monotonic time of its first paint. With "--tick-ms N" a timer with an empty handler also
// fires every N ms: the yardstick for the idle CPU of a program that wakes that often.
#include "FirstPaintReporter.h"
#include "GameTerms.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

namespace {

void addMenu(QMenuBar* bar, const QString& title, const QStringList& actions) {
    QMenu* menu = bar->addMenu(title);
    for (const QString& action : actions)
        menu->addAction(action);
}

// The period given after "--tick-ms", or 0.
int tickPeriodMs() {
    const QStringList arguments = QApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--tick-ms"));
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* field = new QWidget(&window);
    window.setCentralWidget(field);
    addMenu(window.menuBar(), QStringLiteral("Game"),
            {QStringLiteral("New"), QStringLiteral("Pause"), QStringLiteral("Stop"),
             QStringLiteral("Quit")});
    addMenu(window.menuBar(), QStringLiteral("Settings"),
            {QStringLiteral("Keys"), QStringLiteral("Options"), QStringLiteral("Help")});
    window.resize(designFieldWidth, designFieldHeight + window.menuBar()->sizeHint().height());
    new FirstPaintReporter(*field);
    QTimer tick;
    if (const int period = tickPeriodMs(); period > 0) {
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [] {});
        tick.start(period);
    }
    window.show();
    return QApplication::exec();
}
