// Commands: "state", "timers", "key <scan code>", "settings", "captions", "menubar", "capture",
// "waits", "notice", "maximise [busy ms]", "restore [busy ms]", "rawkeys", "pads", "network",
// "computer <side 1|2> <level>" and the "pad" commands (see PadCommands); anything else is answered
// with "error".
#include "CommandResponder.h"

#include "GameState.h"
#include "GameWindows.h"
#include "HookAnswers.h"
#include "KeyboardBackend.h"
#include "NetworkPlay.h"
#include "PlayField.h"
#include "SdlPads.h"
#include "cdkeyboard.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

constexpr int standardInput = 0;

QByteArray numbers(std::initializer_list<long long> values) {
    QByteArray line;
    for (long long value : values)
        line += ' ' + QByteArray::number(value);
    return line;
}

} // namespace

CommandResponder::CommandResponder(const GameParts& parts)
    : QObject(QCoreApplication::instance()), parts_(parts),
      notifier_(standardInput, QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, [this] { readInput(); });
    // Emitted each time the loop is about to wait; a handler that polls with processEvents() never
    // waits.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { ++waits_; });
}

void CommandResponder::readInput() {
    char buffer[256];
    const ssize_t got = ::read(standardInput, buffer, sizeof buffer);
    if (got <= 0) {
        // The test has gone: nobody is left to ask.
        notifier_.setEnabled(false);
        return;
    }
    pending_.append(buffer, got);
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QByteArray reply = answer(pending_.left(end).trimmed()) + '\n';
        pending_.remove(0, end + 1);
        std::fwrite(reply.constData(), 1, static_cast<std::size_t>(reply.size()), stdout);
        std::fflush(stdout);
    }
}

QByteArray CommandResponder::answer(const QByteArray& command) {
    const QList<QByteArray> words = command.split(' ');
    if (command == "state")
        return stateLine();
    if (command == "timers")
        return timersLine();
    if (words.size() == 2 && words[0] == "key")
        return keyLine(words[1]);
    if (command == "settings")
        return settingsLine();
    if (command == "captions")
        return captionsLine();
    if (command == "menubar")
        return menuBarLine();
    if (command == "capture")
        return captureLine();
    if (command == "waits")
        return "waits" + numbers({waits_});
    // rawkeys N: the raw key events the X server has sent the game so far
    if (command == "rawkeys")
        return "rawkeys" + numbers({static_cast<long long>(parts_.backend.rawKeyEventsReceived())});
    // pads N: the gamepads open now
    if (command == "pads")
        return "pads" + numbers({parts_.pads.openPads()});
    if (command == "notice")
        return "notice" + numbers({!parts_.windows.Form1.field().notice().isEmpty()});
    if ((words[0] == "maximise" || words[0] == "restore") && words.size() <= 2)
        return windowLine(words[0] == "maximise", words.value(1, "0").toInt());
    if (words[0] == "pad")
        return pad_.answer(words);
    if (command == "network")
        return networkLine();
    if (words.size() == 3 && words[0] == "computer")
        return computerLine(words);
    return "error unknown command";
}

// The answers with several values; their fields are listed in HookAnswers.h.
QByteArray CommandResponder::stateLine() {
    TForm1& form1 = parts_.windows.Form1;
    const GameState& s = form1.shown().newest().state();
    PlayField& field = form1.field();
    return hookAnswer("state",
                      GameSnapshot{.BallX = s.BallX,
                                   .BallY = s.BallY,
                                   .Paddle1Y = s.Paddle1Y,
                                   .Paddle2Y = s.Paddle2Y,
                                   .GameStopped = s.GameStopped,
                                   .W = form1.outerWidth(),
                                   .H = form1.outerHeight(),
                                   .field = QRect(field.mapToGlobal(QPoint(0, 0)), field.size())});
}

QByteArray CommandResponder::timersLine() {
    // The match's own timers, on its schedule; the Pause mark as the menu shows it.
    const TForm1& form1 = parts_.windows.Form1;
    const VirtualClockWindow& schedule = form1.shown().newest().game().window;
    return hookAnswer("timers", TimerSnapshot{.T1 = schedule.timerEnabled(GameTimer::T1),
                                              .T2 = schedule.timerEnabled(GameTimer::T2),
                                              .T3 = schedule.timerEnabled(GameTimer::T3),
                                              .pauseChecked = form1.MainMenu1.N3->isChecked()});
}

// key <scan code> 0|1, read afresh from the keyboard
QByteArray CommandResponder::keyLine(const QByteArray& argument) {
    bool valid = false;
    const int code = argument.toInt(&valid);
    if (!valid || code < 0 || code > 255)
        return "error bad scan code";
    cdkeyboard& keyboard = parts_.keyboard;
    InputClear(keyboard);
    KeyboardPoll(keyboard);
    return "key " + QByteArray::number(code) +
           (keyboard.Keys[static_cast<std::size_t>(code)] ? " 1" : " 0");
}

// What the settings dialog and the key binding window set.
QByteArray CommandResponder::settingsLine() {
    const GameState& s = parts_.state;
    return hookAnswer("settings", SettingsSnapshot{.PaddleSpeed = s.PaddleSpeed,
                                                   .BallSpeedMode = s.BallSpeedMode,
                                                   .AI1Enabled = s.AI1Enabled,
                                                   .AI2Enabled = s.AI2Enabled,
                                                   .AI1Level = s.AI1Level,
                                                   .AI2Level = s.AI2Level,
                                                   .Mouse1 = s.Mouse1,
                                                   .Mouse2 = s.Mouse2,
                                                   .Key1Up = s.Key1Up,
                                                   .Key1Down = s.Key1Down,
                                                   .Key2Up = s.Key2Up,
                                                   .Key2Down = s.Key2Down});
}

// captions<TAB>first score item<TAB>second score item, the menu bar's texts in UTF-8
QByteArray CommandResponder::captionsLine() {
    const MainMenu& menu = parts_.windows.Form1.MainMenu1;
    return "captions\t" + menu.N13->text().toUtf8() + '\t' + menu.N14->text().toUtf8();
}

// The items "Настройки", "1 игрок" and "2 игрок" of the main window's menu bar on the screen (empty
// where the bar is not in the window).
QByteArray CommandResponder::menuBarLine() {
    const TForm1& form1 = parts_.windows.Form1;
    const QMenuBar* bar = form1.menuBar();
    const MainMenu& menu = form1.MainMenu1;
    const auto onScreen = [bar](QAction* item) {
        const QRect inBar = bar->actionGeometry(item);
        return QRect(bar->mapToGlobal(inBar.topLeft()), inBar.size());
    };
    return hookAnswer("menubar", MenuBarSnapshot{.native = bar->isNativeMenuBar(),
                                                 .shown = bar->isVisible(),
                                                 .settingsMenu = onScreen(menu.N6->menuAction()),
                                                 .score1 = onScreen(menu.N13),
                                                 .score2 = onScreen(menu.N14)});
}

// The key binding window is visible; its timer still runs, so the capture has not started yet.
QByteArray CommandResponder::captureLine() {
    const TForm3& form3 = parts_.windows.Form3;
    return hookAnswer("capture", KeyCaptureSnapshot{.windowShown = form3.isVisible(),
                                                    .waitingToStart = form3.Timer1.enabled()});
}

// window maximised, 0 or 1: the main window's state after it is set. A window manager announces
// the state and sizes the window itself; here the test sizes it. The game then stays busy for
// `busyMs`, as on a loaded machine, while the window manager answers.
QByteArray CommandResponder::windowLine(bool maximised, int busyMs) {
    TForm1& form1 = parts_.windows.Form1;
    form1.setWindowState(maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    std::this_thread::sleep_for(std::chrono::milliseconds(busyMs));
    return "window" + numbers({form1.isMaximized()});
}

QByteArray CommandResponder::networkLine() {
    NetworkSnapshot snapshot;
    if (const NetworkPlay* network = parts_.network) {
        const NetworkMatch& match = *network->match();
        snapshot.state = static_cast<int>(match.state());
        if (const RollbackSession* session = match.session()) {
            snapshot.comparedTicks = static_cast<int>(session->stats().comparedTicks);
            snapshot.desync = session->desync().has_value();
            snapshot.score1 = static_cast<int>(session->confirmed().score1);
            snapshot.score2 = static_cast<int>(session->confirmed().score2);
        }
    }
    return hookAnswer("network", snapshot);
}

// computer SIDE LEVEL: a computer player of the level drives side 1 or 2 from now on, as the
// settings dialog would set it; answers with the side's setting.
QByteArray CommandResponder::computerLine(const QList<QByteArray>& words) {
    const SideState side = sideState(parts_.state, words[1] == "1" ? Side::Left : Side::Right);
    side.AIEnabled = true;
    side.AILevel = static_cast<std::uint8_t>(std::clamp(words[2].toInt(), 0, 2));
    return "computer" + numbers({side.AILevel});
}
