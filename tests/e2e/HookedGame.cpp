// One command, one answer line; an answer that is late or malformed fails the question.
#include "HookedGame.h"

#include "ChildProcess.h"

#include <QDeadlineTimer>
#include <QTest>

HookedGame::~HookedGame() {
    stop();
}

QString HookedGame::program() {
    return qEnvironmentVariable("MYACHEBOY_TESTHOOK", QStringLiteral(MYACHEBOY_TESTHOOK_PATH));
}

bool HookedGame::start(const QProcessEnvironment& environment, QString* error) {
    process_.setProcessEnvironment(environment);
    // The game's own complaints go to the test's log, where a failure can be read with them.
    if (errorFile_.isEmpty())
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        process_.setStandardErrorFile(errorFile_);
    dieWithTestProcess(process_);
    process_.start(program(), arguments_);
    if (!process_.waitForStarted(answerTimeoutMs_)) {
        *error = QStringLiteral("the game did not start: ") + process_.errorString();
        return false;
    }
    return true;
}

void HookedGame::stop() {
    stopProcess(process_);
}

std::optional<QByteArray> HookedGame::answerTo(const QByteArray& command) {
    process_.write(command + '\n');
    const QDeadlineTimer deadline(answerTimeoutMs_);
    while (!process_.canReadLine()) {
        if (process_.state() == QProcess::NotRunning ||
            !process_.waitForReadyRead(deadline.remainingTime())) {
            error_ = QStringLiteral("no answer to \"%1\"").arg(QString::fromLatin1(command));
            return std::nullopt;
        }
    }
    QByteArray line = process_.readLine();
    line.chop(1);
    return line;
}

std::optional<QList<int>> HookedGame::ask(const QByteArray& command, const QByteArray& reply,
                                          int count) {
    const auto answer = answerTo(command);
    if (!answer)
        return std::nullopt;
    const QByteArray line = answer->trimmed();
    QList<QByteArray> words = line.split(' ');
    const QList<QByteArray> expectedStart = reply.split(' ');
    bool valid = words.size() == expectedStart.size() + count &&
                 words.mid(0, expectedStart.size()) == expectedStart;
    QList<int> values;
    for (qsizetype i = expectedStart.size(); valid && i < words.size(); ++i)
        values << words[i].toInt(&valid);
    if (!valid) {
        error_ = QStringLiteral("bad answer to \"%1\": \"%2\"")
                     .arg(QString::fromLatin1(command), QString::fromLatin1(line));
        return std::nullopt;
    }
    return values;
}

std::optional<int> HookedGame::number(const QByteArray& command) {
    const auto v = ask(command, command, 1);
    if (!v)
        return std::nullopt;
    return (*v)[0];
}

template <typename Snapshot>
std::optional<Snapshot> HookedGame::snapshot(const QByteArray& command) {
    const auto line = answerTo(command);
    if (!line)
        return std::nullopt;
    auto answer = readHookAnswer<Snapshot>(command, *line);
    if (!answer)
        error_ = QStringLiteral("bad answer to \"%1\": \"%2\"")
                     .arg(QString::fromLatin1(command), QString::fromLatin1(*line));
    return answer;
}

std::optional<GameSnapshot> HookedGame::state() {
    return snapshot<GameSnapshot>("state");
}

std::optional<TimerSnapshot> HookedGame::timers() {
    return snapshot<TimerSnapshot>("timers");
}

std::optional<bool> HookedGame::keyHeld(int scanCode) {
    const QByteArray code = QByteArray::number(scanCode);
    const auto v = ask("key " + code, "key " + code, 1);
    if (!v)
        return std::nullopt;
    return (*v)[0] != 0;
}

std::optional<SettingsSnapshot> HookedGame::settings() {
    return snapshot<SettingsSnapshot>("settings");
}

std::optional<MenuBarSnapshot> HookedGame::menuBar() {
    return snapshot<MenuBarSnapshot>("menubar");
}

std::optional<NetworkSnapshot> HookedGame::network() {
    return snapshot<NetworkSnapshot>("network");
}

bool HookedGame::setComputerPlayer(int side, int level) {
    const auto answer = ask(
        "computer " + QByteArray::number(side) + ' ' + QByteArray::number(level), "computer", 1);
    return answer && (*answer)[0] == level;
}

std::optional<QStringList> HookedGame::captions() {
    const auto line = answerTo("captions");
    if (!line)
        return std::nullopt;
    const QStringList fields = QString::fromUtf8(*line).split(QLatin1Char('\t'));
    if (fields.size() != 3 || fields[0] != QStringLiteral("captions")) {
        error_ = QStringLiteral("bad answer to \"captions\": \"%1\"").arg(QString::fromUtf8(*line));
        return std::nullopt;
    }
    return fields.mid(1);
}

std::optional<KeyCaptureSnapshot> HookedGame::capture() {
    return snapshot<KeyCaptureSnapshot>("capture");
}

std::optional<int> HookedGame::rawKeyEvents() {
    return number("rawkeys");
}

std::optional<int> HookedGame::openPads() {
    return number("pads");
}

std::optional<int> HookedGame::eventLoopWaits() {
    return number("waits");
}

std::optional<bool> HookedGame::noticeShown() {
    const auto v = ask("notice", "notice", 1);
    if (!v)
        return std::nullopt;
    return (*v)[0] != 0;
}

std::optional<bool> HookedGame::plugPad() {
    const auto v = ask("pad plug", "pad plugged", 1);
    if (!v)
        return std::nullopt;
    return (*v)[0] != 0;
}

bool HookedGame::unplugPad() {
    return ask("pad unplug", "pad unplugged", 0).has_value();
}

bool HookedGame::pressPad(const QByteArray& input, int milliseconds) {
    const QByteArray length = QByteArray::number(milliseconds);
    const auto v = ask("pad press " + input + ' ' + length, "pad pressed", 1);
    return v && (*v)[0] == milliseconds;
}

bool HookedGame::releasePad(const QByteArray& input) {
    return ask("pad release " + input, "pad released", 0).has_value();
}

std::optional<bool> HookedGame::setMaximised(bool maximised, int busyMs) {
    const QByteArray command = maximised ? "maximise" : "restore";
    const auto v = ask(command + ' ' + QByteArray::number(busyMs), "window", 1);
    if (!v)
        return std::nullopt;
    return (*v)[0] != 0;
}

bool HookedGame::waitUntilPlaying(int milliseconds) {
    return QTest::qWaitFor(
        [&] {
            const auto now = state();
            return timers() == TimerSnapshot{true, true, true, false} && now && !now->GameStopped;
        },
        milliseconds);
}

QString HookedGame::paddleTops() {
    const auto now = state();
    if (!now)
        return error();
    return QStringLiteral("left %1, right %2").arg(now->Paddle1Y).arg(now->Paddle2Y);
}

QString HookedGame::keyBindings() {
    const auto s = settings();
    if (!s)
        return QStringLiteral("no answer");
    return QStringLiteral("player 1 up %1, down %2; player 2 up %3, down %4")
        .arg(s->Key1Up)
        .arg(s->Key1Down)
        .arg(s->Key2Up)
        .arg(s->Key2Down);
}
