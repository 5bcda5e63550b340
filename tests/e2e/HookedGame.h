// The game's test build run as a child process, and the questions the tests ask it on its stdin.
#pragma once

#include "Deadlines.h"
#include "HookAnswers.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <optional>

class HookedGame {
public:
    HookedGame() = default;
    ~HookedGame();
    HookedGame(const HookedGame&) = delete;
    HookedGame& operator=(const HookedGame&) = delete;

    // The program started: the environment variable MYACHEBOY_TESTHOOK when set (another build of
    // the test hook, a sanitizer build for one), otherwise the one built beside the tests.
    static QString program();
    // Before start(): the game's stderr goes to this file instead of the test's own stderr.
    void setErrorFile(const QString& path) { errorFile_ = path; }
    // Before start(): the game's command line after its name.
    void setArguments(QStringList arguments) { arguments_ = std::move(arguments); }
    // How long a question waits for its answer; Deadlines::programTimeoutMs unless set.
    void setAnswerTimeout(int milliseconds) { answerTimeoutMs_ = milliseconds; }

    bool start(const QProcessEnvironment& environment, QString* error);
    void stop();

    std::optional<GameSnapshot> state();
    std::optional<TimerSnapshot> timers();
    // Whether the keyboard record reads the key with this scan code as held.
    std::optional<bool> keyHeld(int scanCode);
    std::optional<SettingsSnapshot> settings();
    // The texts of the two score items in the menu bar.
    std::optional<QStringList> captions();
    std::optional<MenuBarSnapshot> menuBar();
    std::optional<NetworkSnapshot> network();
    // A computer player of `level` drives side 1 or 2 from now on; false without an answer.
    bool setComputerPlayer(int side, int level);
    std::optional<KeyCaptureSnapshot> capture();
    // How many times the game's event loop has waited for events: a count that stands still
    // across a pause means the loop is not getting back to waiting (a key capture polls).
    std::optional<int> eventLoopWaits();
    // How many raw key events the X server has sent the game so far.
    std::optional<int> rawKeyEvents();
    // How many gamepads the game has open now.
    std::optional<int> openPads();
    // Whether the field shows a notice (that the paddle keys work only while the game is in front).
    std::optional<bool> noticeShown();
    // Sets or clears the main window's maximised state as a window manager would announce it,
    // without moving the window, then keeps the game busy for `busyMs`; returns the state the
    // window then reports.
    std::optional<bool> setMaximised(bool maximised, int busyMs = 0);
    // Plugs in the game's virtual gamepad, again after `unplugPad`; whether it could be made.
    std::optional<bool> plugPad();
    // Unplugs it; false without an answer.
    bool unplugPad();
    // Holds one of the pad's inputs (up, down, a, b, x, y, start, back) from now for `milliseconds`
    // of the game's wall time; false without an answer.
    bool pressPad(const QByteArray& input, int milliseconds);
    // Lets go of that input at once; false without an answer.
    bool releasePad(const QByteArray& input);

    // Waits until a game runs: its three timers enabled, not paused, not stopped.
    bool waitUntilPlaying(int milliseconds);
    // The paddles' tops as "left N, right M", or why there is no answer.
    QString paddleTops();
    // The four paddle keys as a sentence, or "no answer".
    QString keyBindings();

    QProcess& process() { return process_; }
    QString error() const { return error_; }

private:
    // Sends a command and returns its answer line without the line end.
    std::optional<QByteArray> answerTo(const QByteArray& command);
    // Sends a command and returns the numbers of its answer, which must start with `reply` and
    // carry `count` numbers.
    std::optional<QList<int>> ask(const QByteArray& command, const QByteArray& reply, int count);
    // Sends a command whose answer is its own name and one number, and returns the number.
    std::optional<int> number(const QByteArray& command);
    // Sends a command whose answer is a snapshot, and reads it field by field.
    template <typename Snapshot> std::optional<Snapshot> snapshot(const QByteArray& command);

    QProcess process_;
    QString error_;
    QString errorFile_;
    QStringList arguments_;
    int answerTimeoutMs_ = Deadlines::programTimeoutMs;
};
