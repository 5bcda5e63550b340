// The end-to-end fixture on an X11 desktop, with what only X has: the X server, its client
// programs, window frames and properties, and other programs' windows.
#pragma once

#include "GameTestBase.h"
#include "X11Desktop.h"

class X11GameTest : public GameTestBase {
    Q_OBJECT

protected:
    XClient& x() { return x11_->client(); }
    const XServer& xserver() const { return x11_->server(); }
    QString xError() const { return x11_->error(); }

    // Empty if the window's frame stands at `design`'s top-left corner and its client area has
    // `design`'s size, as the window's design places it; otherwise what is wrong.
    QString placementMismatch(WindowId window, const QRect& design);
    // Empty if the window is a dialog transient for `owner`, stacked above it; otherwise what is
    // wrong.
    QString ownershipMismatch(WindowId window, WindowId owner);
    // Starts a window of another program and waits until it is mapped.
    std::optional<WindowId> startOtherProgram(QProcess& process);

    // The window manager on the test's display.
    virtual WindowManagerKind windowManager() const { return WindowManagerKind::Openbox; }
    // Arguments given to the test's X server besides the usual ones.
    virtual QStringList serverArguments() const { return {}; }

private:
    std::unique_ptr<Desktop> makeDesktop() override;

    X11Desktop* x11_ = nullptr;
};
