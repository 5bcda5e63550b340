// The Wayland desktop: a headless sway of the test's own, driven with wtype and swaymsg and seen
// with grim. The game runs on Qt's wayland platform, or on X11 through sway's XWayland.
#pragma once

#include "Desktop.h"
#include "SwayCompositor.h"
#include "WaylandKeys.h"

#include <memory>

class SwayDesktop : public Desktop {
public:
    enum class GamePlatform { Wayland, XWayland };

    // The size of sway's one output, which its tiling gives the game's main window.
    static constexpr QSize outputSize{1024, 768};

    explicit SwayDesktop(GamePlatform platform) : platform_(platform) {}

    QStringList missingPrograms() const override { return SwayCompositor::missingPrograms(); }
    bool start(QString* error) override;
    void stop() override;
    QProcessEnvironment gameEnvironment() const override;

    bool tapKeys(const QStringList& keys) override;
    bool pressLikeAPerson(const QStringList& keys) override;
    void startHolding(QProcess& process, const QStringList& keys, int milliseconds) override;

    std::optional<QList<WindowId>> windowsOf(qint64 pid) override;
    std::optional<WindowId> focusedWindow() override;
    bool focusWindow(WindowId window) override;
    bool closeWindow(WindowId window) override;
    std::optional<QRect> windowGeometry(WindowId window) override;
    std::optional<QImage> screenshot() override { return sway_.screenshot(); }
    // A Wayland client does not know where it is on the screen; sway does. The field is the
    // bottom of the main window, under the menu bar.
    std::optional<QRect> fieldOnScreen(WindowId mainWindow, const QRect& reportedField) override;

    QString error() const override { return sway_.error(); }

    SwayCompositor& compositor() { return sway_; }

private:
    std::optional<SwayView> view(WindowId window);

    GamePlatform platform_;
    SwayCompositor sway_;
    std::unique_ptr<WaylandKeys> keys_;
};
