// The X client programs the tests look at and drive the display with: xdotool, xwininfo, xprop and
// ImageMagick's import.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QProcessEnvironment>
#include <QRect>
#include <QStringList>
#include <optional>

using WindowId = quint32;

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
    // The values of WM_NAME and _NET_WM_NAME that are set.
    std::optional<QStringList> windowTitles(WindowId window);
    // Asks the window to close as a window manager's close button would (there is none here).
    bool requestClose(WindowId window);

    QString error() const { return error_; }

private:
    QProcessEnvironment environment_;
    QString error_;
};
