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

    // The steps for keys named as xdotool names them ("a", "F2", "ctrl+q"): tapped one after
    // another with no pause; pressed one after another as a person does, each held 150 to 250
    // ms; held together for `milliseconds`.
    static QStringList tap(const QStringList& keys);
    static QStringList pressLikeAPerson(const QStringList& keys);
    static QStringList hold(const QStringList& keys, int milliseconds);

private:
    SwayCompositor& sway_;
    QProcess keyboard_;
};
