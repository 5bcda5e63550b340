// Keys typed into a Wayland compositor with wtype, arriving with the key codes of a PC keyboard, as
// the paddle keys and the key capture need; shortcuts would match by keysym either way.
#pragma once

#include <QProcess>
#include <QStringList>

class SwayCompositor;

class WaylandKeys {
public:
    // Plugs in a keyboard that stays for as long as the object lives.
    explicit WaylandKeys(SwayCompositor& sway);
    ~WaylandKeys();
    WaylandKeys(const WaylandKeys&) = delete;
    WaylandKeys& operator=(const WaylandKeys&) = delete;

    // Runs one wtype with these steps (-k, -P, -p, -M, -m, -s, as wtype takes them) and waits for
    // it. Never run two at once: each one's first steps release keys the other may hold.
    bool type(const QStringList& steps);
    // Starts it and returns at once, for keys held while the test looks; wait for `process`
    // before typing again.
    void startTyping(QProcess& process, const QStringList& steps);

    // One press of `key` held for `milliseconds`.
    static QStringList press(const QString& key, int milliseconds);
    // Keys held together for `milliseconds`.
    static QStringList hold(const QStringList& keys, int milliseconds);
    // A key with Ctrl held.
    static QStringList withCtrl(const QString& key);

private:
    SwayCompositor& sway_;
    QProcess keyboard_;
};
