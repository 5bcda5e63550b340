// Qt centres a dialog on its parent itself, but it moves the dialog after creating its X window:
// the window manager then takes the position for the client area and adds its title bar above it.
// Moved before it is created, the position is the frame's.
//
// When a modal dialog goes, xfwm4 hands the focus to the topmost window that has a taskbar entry:
// the main window, not the owner, which has none. Qt's request to activate the owner carries the
// time of the key that closed the dialog, earlier than the window manager's own change, and the X
// server drops it; asked again once the focus has moved, the request carries a later time and
// holds.
#include "DialogOverOwner.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// How long after the dialog closes a move of the focus to another window of the game is taken for
// the window manager's doing, not the user's.
constexpr int focusSettleMs = 1000;

// Where the frame of a dialog of `clientSize` stands centred on `owner`'s frame, kept on the
// owner's screen. The dialog's frame is not known before it is mapped: it is taken as thick as the
// owner's.
QPoint centredFrame(const QWidget& owner, QSize clientSize) {
    const QRect ownerFrame = owner.frameGeometry();
    QRect frame(QPoint(), clientSize + (ownerFrame.size() - owner.size()));
    frame.moveCenter(ownerFrame.center());
    // A dialog larger than the screen keeps its top-left corner on it.
    const QRect screen = owner.screen()->availableGeometry();
    frame.moveLeft(
        std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width())));
    frame.moveTop(
        std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height())));
    return frame.topLeft();
}

void returnFocus(QWidget& owner) {
    owner.activateWindow();
    auto* watch = new QObject(&owner);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, watch,
                     [&owner, watch](QWindow* window) {
                         // No window: the focus is between windows, or with another program.
                         if (!window || window == owner.windowHandle())
                             return;
                         watch->deleteLater();
                         // Once the events that came with the change are handled, Qt's request
                         // carries their time.
                         QTimer::singleShot(0, &owner, [&owner] { owner.activateWindow(); });
                     });
    QTimer::singleShot(focusSettleMs, watch, [watch] { watch->deleteLater(); });
}

} // namespace

int execOverOwner(QDialog& dialog, QWidget& owner) {
    dialog.adjustSize();
    dialog.move(centredFrame(owner, dialog.size()));
    const int result = dialog.exec();
    returnFocus(owner);
    return result;
}
