// Random input for the running game, drawn from one seed: its shortcuts, the paddle keys and other
// keys, the mouse over each of its windows, the main window's size and maximised state, and close
// requests to its other windows.
#pragma once

#include "HookedGame.h"
#include "XClient.h"

#include <QElapsedTimer>
#include <QMap>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <random>

class Monkey {
public:
    Monkey(quint64 seed, XClient& x, HookedGame& game, WindowId mainWindow, const QRect& screen);

    // Sends one random action and says what it was in the recent actions. False, with error()
    // set, when the game did not answer a question the action asked; an X tool that fails (on a
    // window that has just gone, say) is no failure.
    bool act();

    // The last actions sent, oldest first, one a line with the time since the first.
    QString recentActions() const { return recent_.join(QLatin1Char('\n')); }
    // How many actions of each kind were sent, and how many windows of the game were seen.
    QString tally() const;
    QString error() const { return error_; }

private:
    bool shortcut();
    bool paddleKeys();
    bool otherKey();
    bool mouseMove();
    bool mouseClick();
    bool focus();
    bool closeWindow();
    bool resize();
    bool maximiseOrRestore();
    bool rest();

    // Moves the mouse to a random point of a random window of the game, and clicks there if
    // `clicking`.
    bool pointer(bool clicking);
    struct PointerTarget {
        WindowId window;
        QPoint at;
    };
    // A random window of the game and a random point of it on the screen; a click on the main
    // window goes to the field only, away from the menu and its Exit item. Nothing if there is no
    // such point; false if the game did not answer.
    bool pointerTarget(bool clicking, std::optional<PointerTarget>* target);
    std::optional<WindowId> randomWindow(bool includeMain);
    int uniform(int low, int high);
    const QString& pick(const QStringList& items);
    void record(const QString& kind, const QString& action);
    bool noAnswer();

    std::mt19937_64 random_;
    XClient& x_;
    HookedGame& game_;
    WindowId mainWindow_;
    QRect screen_;
    bool maximised_ = false;
    // The main window's place before it was maximised.
    QRect restoredGeometry_;
    QElapsedTimer clock_;
    QStringList recent_;
    QMap<QString, int> counts_;
    QSet<WindowId> seen_;
    QString error_;
};
