// Key states gathered from the key events of the game's own windows, where no system-wide state can
// be had (a Wayland session, the offscreen platform). Keys count only while a game window is
// active.
#pragma once

#include "KeyStateSource.h"

#include <QObject>

class KeyEventSource : public QObject, public KeyStateSource {
public:
    // Watches every key event of the application from now on.
    KeyEventSource();
    bool readKeyStates(KeyStates& states) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyStates held_{};
};
