// The X11 desktop: an Xvfb of the test's own with a real window manager, driven with xdotool and
// seen through xwininfo, xprop and screenshots.
#pragma once

#include "Desktop.h"
#include "XClient.h"
#include "XServer.h"

#include <memory>

class X11Desktop : public Desktop {
public:
    explicit X11Desktop(WindowManagerKind windowManager = WindowManagerKind::Openbox,
                        QStringList serverArguments = {});

    QStringList missingPrograms() const override;
    bool start(QString* error) override;
    void stop() override;
    QProcessEnvironment gameEnvironment() const override { return server_.environment(); }

    bool tapKeys(const QStringList& keys) override;
    bool pressLikeAPerson(const QStringList& keys) override;
    void startHolding(QProcess& process, const QStringList& keys, int milliseconds) override;

    std::optional<QList<WindowId>> windowsOf(qint64 pid) override;
    std::optional<WindowId> focusedWindow() override;
    bool focusWindow(WindowId window) override;
    bool closeWindow(WindowId window) override;
    std::optional<QRect> windowGeometry(WindowId window) override;
    std::optional<QImage> screenshot() override;
    // An X client knows where it is on the screen: the game's report is the answer.
    std::optional<QRect> fieldOnScreen(WindowId, const QRect& reportedField) override {
        return reportedField;
    }

    QString error() const override { return client_->error(); }

    // The X server and its client programs, for what only X has: properties, frames, the mouse.
    const XServer& server() const { return server_; }
    XClient& client() { return *client_; }

private:
    WindowManagerKind windowManager_;
    QStringList serverArguments_;
    XServer server_;
    std::unique_ptr<XClient> client_;
};
