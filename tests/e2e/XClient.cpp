// Each call starts the program afresh; a program that hangs is killed after a few seconds.
#include "XClient.h"

#include "ChildProcess.h"
#include "Deadlines.h"
#include "PersonKeys.h"
#include "WindowRequests.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// Finds the number on the report line that starts with `name`, such as -5 in "Width: -5". The
// multiline option lets the anchors match at each line, and escaping makes characters in `name`
// literal.
std::optional<int> xwininfoField(const QString& report, const QString& name) {
    const QRegularExpression line(QStringLiteral("^\\s*") + QRegularExpression::escape(name) +
                                      QStringLiteral(":\\s*(-?\\d+)\\s*$"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(report);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

} // namespace

QStringList XClient::missingPrograms() {
    QStringList missing;
    for (const char* program : {"Xvfb", "xdotool", "xwininfo", "xprop", "xmessage", "import"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            missing << QString::fromLatin1(program);
    return missing;
}

// Returns the standard output of a program that exits with code 0. Empty output is still a
// success; nullopt means failure, with the command and the reason left in `error_`.
std::optional<QByteArray> XClient::run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(environment_);
    dieWithTestProcess(process);
    process.start(program, arguments);
    const QString command = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    if (!process.waitForFinished(Deadlines::programTimeoutMs)) {
        error_ = command + QStringLiteral(": did not finish in time");
        stopProcess(process);
        return std::nullopt;
    }
    // The exit status is tested first because the exit code means nothing after a crash.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error_ = command + QStringLiteral(": failed: ") +
                 QString::fromLocal8Bit(process.readAllStandardError());
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

bool XClient::pressLikeAPerson(const QStringList& keys) {
    const auto seconds = [](int milliseconds) { return QString::number(milliseconds / 1000.0); };
    QStringList steps;
    // All keys go into one xdotool chain, so the start of a process does not stretch the holds or
    // pauses. xdotool sleeps in seconds, so 200 ms is passed as 0.2. The index of a key selects
    // its hold time, and a pause follows each key, the last one included.
    for (qsizetype i = 0; i < keys.size(); ++i)
        steps << QStringLiteral("keydown") << keys[i] << QStringLiteral("sleep")
              << seconds(personHoldMs(static_cast<std::size_t>(i))) << QStringLiteral("keyup")
              << keys[i] << QStringLiteral("sleep") << seconds(personPauseMs);
    return xdotool(steps);
}

std::optional<QImage> XClient::runForPicture(const QString& program, const QStringList& arguments,
                                             const char* format) {
    const auto data = run(program, arguments);
    if (!data)
        return std::nullopt;
    QImage image = QImage::fromData(*data, format);
    // A program can exit with code 0 and still write something that does not decode, which QImage
    // reports as a null image.
    if (image.isNull()) {
        error_ =
            program +
            QStringLiteral(": the output is not a %1 picture").arg(QString::fromLatin1(format));
        return std::nullopt;
    }
    // A single pixel format lets pictures be compared without regard to the depth or alpha channel
    // of the PNG.
    return image.convertToFormat(QImage::Format_RGB32);
}

std::optional<QImage> XClient::screenshot() {
    // The name "png:-" makes import write the PNG to its standard output, which run() returns, so
    // no temporary file is needed.
    return runForPicture(
        QStringLiteral("import"),
        {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")}, "PNG");
}

std::optional<QList<WindowId>> XClient::visibleWindowsOf(qint64 pid) {
    // xdotool search reports "nothing found" with exit code 1 and no output.
    QProcess process;
    // run() would turn exit code 1 into an error, so the process is handled here.
    process.setProcessEnvironment(environment_);
    dieWithTestProcess(process);
    process.start(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                   QStringLiteral("--pid"), QString::number(pid)});
    // Exit code 1 passes this test and leads to an empty list, so a caller can tell a program with
    // no visible window yet from a search that failed.
    if (!process.waitForFinished(Deadlines::programTimeoutMs) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() > 1) {
        error_ = QStringLiteral("xdotool search failed: ") +
                 QString::fromLocal8Bit(process.readAllStandardError());
        // After a timeout xdotool is still running, so it is stopped before `process` goes out of
        // scope.
        stopProcess(process);
        return std::nullopt;
    }
    QList<WindowId> windows;
    // xdotool prints one decimal id per line; the final newline leaves an empty piece after the
    // split, which is skipped.
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            windows << line.trimmed().toUInt();
    return windows;
}

std::optional<WindowId> XClient::focusedWindow() {
    const auto output = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    if (!output)
        return std::nullopt;
    return output->trimmed().toUInt();
}

std::optional<QRect> XClient::windowGeometry(WindowId window) {
    // xwininfo gives the corner relative to the root window, so the result is in screen
    // coordinates. It covers the client area, without the manager's decorations.
    const auto output =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    if (!output)
        return std::nullopt;
    const QString report = QString::fromLocal8Bit(*output);
    const auto x = xwininfoField(report, QStringLiteral("Absolute upper-left X"));
    const auto y = xwininfoField(report, QStringLiteral("Absolute upper-left Y"));
    const auto width = xwininfoField(report, QStringLiteral("Width"));
    const auto height = xwininfoField(report, QStringLiteral("Height"));
    // All four fields are required; a partial report becomes an error that quotes the report, not
    // a rectangle with made-up values.
    if (!x || !y || !width || !height) {
        error_ = QStringLiteral("xwininfo: unexpected report: ") + report;
        return std::nullopt;
    }
    return QRect(*x, *y, *width, *height);
}

std::optional<QPoint> XClient::framePosition(WindowId window) {
    const auto frame = frameGeometry(window);
    if (!frame)
        return std::nullopt;
    return frame->topLeft();
}

std::optional<QRect> XClient::frameGeometry(WindowId window) {
    const auto client = windowGeometry(window);
    // A window without this property gives an empty list and not nullopt, so an undecorated window
    // reaches the size test below and its client area counts as its frame.
    const auto extents = propertyValues(window, QStringLiteral("_NET_FRAME_EXTENTS"));
    if (!client || !extents)
        return std::nullopt;
    // Left, right, top, bottom.
    if (extents->size() != 4)
        return client;
    // The left and top extents move the corner outwards, the right and bottom ones the opposite
    // corner. A client area of 800 x 600 at 101,70 with extents 1, 1, 20, 1 gives a frame of 802 x
    // 621 at 100,50.
    return client->adjusted(-extents->at(0).toInt(), -extents->at(2).toInt(),
                            extents->at(1).toInt(), extents->at(3).toInt());
}

std::optional<QStringList> XClient::propertyValues(WindowId window, const QString& name) {
    // Id 0 stands for the root window here; X gives no window that id.
    const QStringList where = window == 0
                                  ? QStringList{QStringLiteral("-root")}
                                  : QStringList{QStringLiteral("-id"), QString::number(window)};
    // Without -notype xprop would put the type in brackets after the name, which the pattern below
    // does not accept.
    const auto output =
        run(QStringLiteral("xprop"), where + QStringList{QStringLiteral("-notype"), name});
    if (!output)
        return std::nullopt;
    // Set: NAME = a, b, c (a window: NAME: window id # 0x...); not set: NAME:  not found.
    static const QRegularExpression values(QStringLiteral("^[\\w]+(?: =|: window id #)\\s*(.*)$"));
    const QRegularExpressionMatch match = values.match(QString::fromUtf8(*output).trimmed());
    // A property that is not set is an answer, not a failure: the list is empty and `error_` stays
    // as it was.
    if (!match.hasMatch())
        return QStringList();
    // "NAME = 1, 1, 20, 1" gives four strings. The split suits lists of numbers, atoms and ids;
    // text containing a comma and a space would be split too, so titles are read by
    // windowTitles().
    return match.captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

std::optional<QStringList> XClient::windowTitles(WindowId window) {
    const auto output =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                      QStringLiteral("WM_NAME"), QStringLiteral("_NET_WM_NAME")});
    if (!output)
        return std::nullopt;
    // A set property reads: NAME(TYPE) = "value"; an unset one: NAME:  not found.
    static const QRegularExpression setValue(QStringLiteral("^\\w+\\([\\w]+\\) = \"(.*)\"$"),
                                             QRegularExpression::MultilineOption);
    // The list holds the titles that are set, in the order xprop prints them, so it has up to two
    // entries and is empty if neither property is set. The greedy match runs to the last quote on
    // the line, which keeps quotes inside a title; the text stays as xprop printed it, escapes
    // included.
    QStringList titles;
    for (auto it = setValue.globalMatch(QString::fromUtf8(*output)); it.hasNext();)
        titles << it.next().captured(1);
    return titles;
}

bool XClient::requestClose(WindowId window) {
    // The request goes to the display in this client's environment, and a failure lands in
    // `error_` like that of a program.
    return requestWindowClose(environment_.value(QStringLiteral("DISPLAY")), window, &error_);
}

bool XClient::requestMaximised(WindowId window, bool maximised) {
    // The leading :: is needed: inside the class the plain name finds this member, which takes
    // other arguments, and the call would not compile.
    return ::requestMaximised(environment_.value(QStringLiteral("DISPLAY")), window, maximised,
                              &error_);
}
