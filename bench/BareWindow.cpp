// The yardstick for start-up: a bare main window of the game's size with a two-menu bar, printing
// the monotonic time of its first paint.
#include "FirstPaintReporter.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

void addMenu(QMenuBar* bar, const QString& title, const QStringList& actions) {
    QMenu* menu = bar->addMenu(title);
    for (const QString& action : actions)
        menu->addAction(action);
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
    window.resize(734, 444 + window.menuBar()->sizeHint().height());
    new FirstPaintReporter(*field);
    window.show();
    return QApplication::exec();
}
