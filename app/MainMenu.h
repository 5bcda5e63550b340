// The main window's menu: "Игра" and "Настройки" with their commands, and the two score items.
#pragma once

class QAction;
class QMenuBar;
class QMenu;

struct MainMenu {
    // Builds the items into `bar`; every shortcut works from every window of the game.
    explicit MainMenu(QMenuBar* bar);

    QMenu* N1;
    QAction* N2;
    QAction* N3;
    QAction* N9;
    QAction* N4;
    QAction* N5;
    QMenu* N6;
    QAction* N7;
    QAction* N8;
    QAction* N10;
    QAction* N11;
    QAction* N12;
    QAction* N13;
    QAction* N14;
};
