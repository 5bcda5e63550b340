// The X client programs the tests look at and drive the display with: xdotool, xwininfo, xprop and
// ImageMagick's import.
#pragma once

#include "WindowId.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QProcessEnvironment>
#include <QRect>
#include <QStringList>
#include <optional>

class XClient {
public:
    explicit XClient(QProcessEnvironment environment) : environment_(std::move(environment)) {}

    // The programs the end-to-end tests need that are not on the PATH.
    static QStringList missingPrograms();

    // Runs a program to its end and returns its stdout; nothing, with error() set, if it failed.
    std::optional<QByteArray> run(const QString& program, const QStringList& arguments);
    bool xdotool(const QStringList& arguments) {
        return run(QStringLiteral("xdotool"), arguments).has_value();
    }

    // Presses the keys (xdotool key names) one after another, each held as long as a person
    // holds a key: 150 to 250 ms.
    bool pressLikeAPerson(const QStringList& keys);

    // Runs a program that writes a picture in `format` to its stdout, and returns the picture.
    std::optional<QImage> runForPicture(const QString& program, const QStringList& arguments,
                                        const char* format);
    // The whole screen.
    std::optional<QImage> screenshot();
    // The mapped windows whose _NET_WM_PID is `pid`, oldest first.
    std::optional<QList<WindowId>> visibleWindowsOf(qint64 pid);
    std::optional<WindowId> focusedWindow();
    // The client area on the screen, as xwininfo reports it.
    std::optional<QRect> windowGeometry(WindowId window);
    // The top-left corner of the window manager's frame around the window on the screen: the
    // client area's, less the frame's left and top extents (none without a window manager).
    std::optional<QPoint> framePosition(WindowId window);
    // The window manager's frame around the window on the screen: the client area grown by the
    // frame's extents (none without a window manager).
    std::optional<QRect> frameGeometry(WindowId window);
    // The values of a property of the window (0: the root window), as xprop prints them: an empty
    // list when it is not set.
    std::optional<QStringList> propertyValues(WindowId window, const QString& name);
    // The values of WM_NAME and _NET_WM_NAME that are set.
    std::optional<QStringList> windowTitles(WindowId window);
    // Asks the window to close as a window manager's close button would.
    bool requestClose(WindowId window);
    // Asks the window manager to maximise the window or to restore it, as its button would.
    bool requestMaximised(WindowId window, bool maximised);

    QString error() const { return error_; }

private:
    QProcessEnvironment environment_;
    QString error_;
};
