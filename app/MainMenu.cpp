#include "MainMenu.h"

#include "GameTerms.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* command(QMenu* menu, const char* caption, const QKeySequence& shortcut) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::ApplicationShortcut);
    return action;
}

} // namespace

MainMenu::MainMenu(QMenuBar* bar) {
    N1 = bar->addMenu(QStringLiteral("Игра"));
    N2 = command(N1, "Новая", QKeySequence(Qt::Key_F2));
    N3 = command(N1, "Пауза", QKeySequence(Qt::Key_F3));
    N3->setCheckable(true);
    N9 = command(N1, "Закончить", QKeySequence(Qt::Key_F4));
    N4 = N1->addSeparator();
    N5 = command(N1, "Выход", QKeySequence(Qt::CTRL | Qt::Key_Q));

    N6 = bar->addMenu(QStringLiteral("Настройки"));
    N7 = command(N6, "Клавиатуры", QKeySequence(Qt::CTRL | Qt::Key_K));
    N8 = command(N6, "Игры", QKeySequence(Qt::CTRL | Qt::Key_I));
    N10 = N6->addSeparator();
    N11 = command(N6, "Состояние управления игроков", QKeySequence(Qt::Key_F1));
    N12 = command(N6, "Справка об ИИ", QKeySequence(Qt::CTRL | Qt::Key_F1));

    // Score items stand on the menu bar itself, with no submenu and no command.
    N13 = bar->addAction(QString::fromUtf8(playerNames[0]));
    N14 = bar->addAction(QString::fromUtf8(playerNames[1]));
}
