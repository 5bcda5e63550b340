// Tracks presses and releases by native scan code; auto-repeat is not a new press, and every key
// counts as released once the application loses the focus (its release would never reach us).
#include "KeyEventSource.h"

#include "ScanCodes.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {
// Far longer than a round of the event loop while a game runs (its control timer ticks every
// 10 ms), far shorter than the key capture's pause between two keys.
constexpr qint64 standingStillMs = 100;
// A window system's events can take a round to reach the application (Wayland's are read on one
// thread and handed to the GUI thread as a posted call); a few rounds take in all that waited.
constexpr int catchUpRounds = 4;
} // namespace

KeyEventSource::KeyEventSource() : dispatcher_(QAbstractEventDispatcher::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
    connect(dispatcher_, &QAbstractEventDispatcher::awake, this,
            [this] { sinceDispatch_.start(); });
}

bool KeyEventSource::readKeyStates(KeyStates& states) {
    if (!listening_) {
        states.fill(0);
        return true;
    }
    catchUp();
    states = held_;
    return true;
}

// While the thread keeps coming back to its event loop the states are at most a round late. When it
// has not for a while (the key capture's pause, which must not see a key released during it as
// still held), the events that wait are dispatched first. Timers stay out of it, so that no control
// tick or key capture runs inside a poll; the rest is what the loop would have run a moment later.
// (Qt's glib dispatcher, the one Debian's Qt uses, runs socket notifiers all the same; the game has
// none.) A control tick run by the loop finds the loop just left and dispatches nothing.
void KeyEventSource::catchUp() {
    if (sinceDispatch_.isValid() && sinceDispatch_.elapsed() < standingStillMs)
        return;
    for (int round = 0; round < catchUpRounds; ++round)
        if (!dispatcher_->processEvents(QEventLoop::X11ExcludeTimers |
                                        QEventLoop::ExcludeSocketNotifiers))
            break;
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
