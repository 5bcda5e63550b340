// The game's test build run as a child process, and the questions the tests ask it on its stdin.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStringList>
#include <optional>

// What "state" answers.
struct GameSnapshot {
    int BallX;
    int BallY;
    int Paddle1Y;
    int Paddle2Y;
    bool GameStopped;
    int W;
    int H;
    // The field on the screen.
    QRect field;
};

// What "timers" answers: T1, T2, T3 enabled, and the Pause item's check mark.
struct TimerSnapshot {
    bool T1;
    bool T2;
    bool T3;
    bool pauseChecked;

    bool operator==(const TimerSnapshot&) const = default;
};

class HookedGame {
public:
    HookedGame() = default;
    ~HookedGame();
    HookedGame(const HookedGame&) = delete;
    HookedGame& operator=(const HookedGame&) = delete;

    bool start(const QProcessEnvironment& environment, QString* error);
    void stop();

    std::optional<GameSnapshot> state();
    std::optional<TimerSnapshot> timers();
    // Whether the keyboard record reads the key with this scan code as held.
    std::optional<bool> keyHeld(int scanCode);

    QProcess& process() { return process_; }
    QString error() const { return error_; }

private:
    // Sends a command and returns the numbers of its answer, which must start with `reply` and
    // carry `count` numbers.
    std::optional<QList<int>> ask(const QByteArray& command, const QByteArray& reply, int count);

    QProcess process_;
    QString error_;
};
