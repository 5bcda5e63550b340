#include "MainMenu.h"

#include "GameTerms.h"
#include "GameTexts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* command(QMenu* menu, const QString& caption, const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::ApplicationShortcut);
    return action;
}

} // namespace

MainMenu::MainMenu(QMenuBar* bar) {
    N1 = bar->addMenu(gameText("MainMenu", "Игра"));
    N2 = command(N1, gameText("MainMenu", "Новая"), QKeySequence(Qt::Key_F2));
    N3 = command(N1, gameText("MainMenu", "Пауза"), QKeySequence(Qt::Key_F3));
    N3->setCheckable(true);
    N9 = command(N1, gameText("MainMenu", "Закончить"), QKeySequence(Qt::Key_F4));
    N4 = N1->addSeparator();
    N5 = command(N1, gameText("MainMenu", "Выход"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    N6 = bar->addMenu(gameText("MainMenu", "Настройки"));
    N7 = command(N6, gameText("MainMenu", "Клавиатуры"), QKeySequence(Qt::CTRL | Qt::Key_K));
    N8 = command(N6, gameText("MainMenu", "Игры"), QKeySequence(Qt::CTRL | Qt::Key_I));
    N10 = N6->addSeparator();
    N11 =
        command(N6, gameText("MainMenu", "Состояние управления игроков"), QKeySequence(Qt::Key_F1));
    N12 = command(N6, gameText("MainMenu", "Справка об ИИ"), QKeySequence(Qt::CTRL | Qt::Key_F1));

    // Score items stand on the menu bar itself, with no submenu and no command.
    N13 = bar->addAction(gameText("GameTerms", playerNames[0]));
    N14 = bar->addAction(gameText("GameTerms", playerNames[1]));
}
