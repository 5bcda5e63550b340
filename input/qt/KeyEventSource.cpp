// Tracks presses and releases by native scan code; auto-repeat is not a new press, and every key
// counts as released once the application loses the focus (its release would never reach us).
#include "KeyEventSource.h"

#include "ScanCodes.h"

#include <QCoreApplication>
#include <QKeyEvent>

KeyEventSource::KeyEventSource() {
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyEventSource::readKeyStates(KeyStates& states) {
    states = held_;
    return true;
}

bool KeyEventSource::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A window sees each event once as the target and again as it propagates; the state is
        // the same either way.
        if (key->isAutoRepeat())
            break;
        if (const auto scanCode = scanCodeOfXkbKeycode(key->nativeScanCode()))
            held_[*scanCode] = event->type() == QEvent::KeyPress ? 0x80 : 0;
        break;
    }
    case QEvent::ApplicationDeactivate:
        held_.fill(0);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
