// The test hook's answers that carry several values, each as a struct with one list of its fields.
// The game's command responder writes an answer through that list and the tests read it back
// through the same list, so both ends agree on every field by name: "state BallX=3 BallY=40 ...".
// A field is an int, a bool (0 or 1) or a rectangle (left,top,width,height).
#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <optional>

// What "state" answers.
struct GameSnapshot {
    int BallX = 0;
    int BallY = 0;
    int Paddle1Y = 0;
    int Paddle2Y = 0;
    bool GameStopped = false;
    int W = 0;
    int H = 0;
    // The field on the screen.
    QRect field;

    template <typename Visit> void fields(Visit&& visit) {
        visit("BallX", BallX);
        visit("BallY", BallY);
        visit("Paddle1Y", Paddle1Y);
        visit("Paddle2Y", Paddle2Y);
        visit("GameStopped", GameStopped);
        visit("W", W);
        visit("H", H);
        visit("field", field);
    }
};

// What "timers" answers: T1, T2, T3 enabled, and the Pause item's check mark.
struct TimerSnapshot {
    bool T1 = false;
    bool T2 = false;
    bool T3 = false;
    bool pauseChecked = false;

    bool operator==(const TimerSnapshot&) const = default;

    template <typename Visit> void fields(Visit&& visit) {
        visit("T1", T1);
        visit("T2", T2);
        visit("T3", T3);
        visit("pauseChecked", pauseChecked);
    }
};

// What "settings" answers: the settings the settings dialog and the key binding window change.
struct SettingsSnapshot {
    int PaddleSpeed = 0;
    int BallSpeedMode = 0;
    bool AI1Enabled = false;
    bool AI2Enabled = false;
    int AI1Level = 0;
    int AI2Level = 0;
    bool Mouse1 = false;
    bool Mouse2 = false;
    int Key1Up = 0;
    int Key1Down = 0;
    int Key2Up = 0;
    int Key2Down = 0;

    template <typename Visit> void fields(Visit&& visit) {
        visit("PaddleSpeed", PaddleSpeed);
        visit("BallSpeedMode", BallSpeedMode);
        visit("AI1Enabled", AI1Enabled);
        visit("AI2Enabled", AI2Enabled);
        visit("AI1Level", AI1Level);
        visit("AI2Level", AI2Level);
        visit("Mouse1", Mouse1);
        visit("Mouse2", Mouse2);
        visit("Key1Up", Key1Up);
        visit("Key1Down", Key1Down);
        visit("Key2Up", Key2Up);
        visit("Key2Down", Key2Down);
    }
};

// What "network" answers: the network game's state (NetworkMatch::State; -1 for none), the ticks
// whose hashes the two machines compared, whether they came apart, and the confirmed scores.
struct NetworkSnapshot {
    int state = -1;
    int comparedTicks = 0;
    bool desync = false;
    int score1 = 0;
    int score2 = 0;

    template <typename Visit> void fields(Visit&& visit) {
        visit("state", state);
        visit("comparedTicks", comparedTicks);
        visit("desync", desync);
        visit("score1", score1);
        visit("score2", score2);
    }
};

// What "menubar" answers: where the main window's menu bar is.
struct MenuBarSnapshot {
    // Handed to the desktop's global menu instead of standing in the window.
    bool native = false;
    bool shown = false;
    // Items of the bar on the screen; empty where the bar is not in the window.
    QRect settingsMenu;
    QRect score1;
    QRect score2;

    template <typename Visit> void fields(Visit&& visit) {
        visit("native", native);
        visit("shown", shown);
        visit("settingsMenu", settingsMenu);
        visit("score1", score1);
        visit("score2", score2);
    }
};

// What "capture" answers about the key binding window.
struct KeyCaptureSnapshot {
    bool windowShown = false;
    // Its timer still runs: the capture of the four keys has not begun.
    bool waitingToStart = false;

    template <typename Visit> void fields(Visit&& visit) {
        visit("windowShown", windowShown);
        visit("waitingToStart", waitingToStart);
    }
};

namespace hook_answers {

inline QByteArray valueText(int value) {
    return QByteArray::number(value);
}
inline QByteArray valueText(bool value) {
    return value ? "1" : "0";
}
inline QByteArray valueText(const QRect& value) {
    return QByteArray::number(value.x()) + ',' + QByteArray::number(value.y()) + ',' +
           QByteArray::number(value.width()) + ',' + QByteArray::number(value.height());
}

inline bool readValue(const QByteArray& text, int& value) {
    bool valid = false;
    value = text.toInt(&valid);
    return valid;
}
inline bool readValue(const QByteArray& text, bool& value) {
    value = text == "1";
    return value || text == "0";
}
inline bool readValue(const QByteArray& text, QRect& value) {
    const QList<QByteArray> parts = text.split(',');
    int numbers[4] = {};
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!readValue(parts[i], numbers[i]))
            return false;
    value = QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
    return true;
}

} // namespace hook_answers

// The answer line: the command's name, then each field as name=value.
template <typename Snapshot> QByteArray hookAnswer(const QByteArray& command, Snapshot snapshot) {
    QByteArray line = command;
    snapshot.fields([&](const char* name, const auto& value) {
        line += ' ' + QByteArray(name) + '=' + hook_answers::valueText(value);
    });
    return line;
}

// Reads an answer line written by hookAnswer for `command`: nothing unless it names every field
// of the snapshot, in its order, each with a valid value, and nothing else.
template <typename Snapshot>
std::optional<Snapshot> readHookAnswer(const QByteArray& command, const QByteArray& line) {
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.isEmpty() || words.first() != command)
        return std::nullopt;
    Snapshot snapshot;
    qsizetype next = 1;
    bool valid = true;
    snapshot.fields([&](const char* name, auto& value) {
        const QByteArray prefix = QByteArray(name) + '=';
        valid = valid && next < words.size() && words[next].startsWith(prefix) &&
                hook_answers::readValue(words[next].mid(prefix.size()), value);
        ++next;
    });
    if (!valid || next != words.size())
        return std::nullopt;
    return snapshot;
}
