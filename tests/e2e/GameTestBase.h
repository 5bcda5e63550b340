// The fixture of the end-to-end tests on a running game: one virtual display for the whole test
// case, and a fresh game on it for each test function, its main window mapped.
#pragma once

#include "FieldMarks.h"
#include "HookedGame.h"
#include "XClient.h"
#include "XServer.h"

#include <QObject>
#include <memory>

class GameTestBase : public QObject {
    Q_OBJECT

protected:
    HookedGame& game() { return *game_; }
    XClient& x() { return *x_; }
    const XServer& xserver() const { return xserver_; }
    WindowId gameWindow() const { return gameWindow_; }

    // Gives `window` the keyboard focus; false if it did not take it.
    bool focusWindow(WindowId window);
    // Takes screenshots until one shows the sprites where `layout` puts them, and returns empty;
    // at the deadline, returns what is wrong with the last one.
    QString waitForLayout(const SpriteLayout& layout);
    // A window of the game that appeared besides the main window, once it is mapped.
    std::optional<WindowId> waitForOtherGameWindow();
    QString xError() const { return x_->error(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

private:
    QString fieldMismatch(const SpriteLayout& layout);

    XServer xserver_;
    std::unique_ptr<XClient> x_;
    std::unique_ptr<HookedGame> game_;
    WindowId gameWindow_ = 0;
};
