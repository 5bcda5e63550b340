// Key states gathered from the key events of the game's own windows, where no system-wide state can
// be had (a Wayland session, the offscreen platform). Keys count only while a game window is
// active.
#pragma once

#include "KeyStateSource.h"

#include <QElapsedTimer>
#include <QObject>

class QAbstractEventDispatcher;

class KeyEventSource : public QObject, public KeyStateSource {
public:
    // Watches every key event of the application from now on; the application object must exist.
    KeyEventSource();
    // The keys as they are now: after the GUI thread has stood still for a while, the presses and
    // releases that came meanwhile are taken in first.
    bool readKeyStates(KeyStates& states) override;
    // The game's own windows get their key events whether or not it listens, and the keys held
    // when a game starts are known only from the events before: the states are kept all along,
    // and read only while listening.
    void setListening(bool listening) override { listening_ = listening; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void catchUp();

    QAbstractEventDispatcher* dispatcher_;
    KeyStates held_{};
    bool listening_ = false;
    // Runs from the last time the thread's event dispatcher took up events.
    QElapsedTimer sinceDispatch_;
};
