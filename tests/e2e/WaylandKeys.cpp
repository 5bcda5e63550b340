// wtype uploads a key map of its own that numbers keysyms in the order they first appear in its
// arguments, key code 1 the first. Each call therefore begins by releasing the keysyms of evdev
// codes 1 to 108 in that order, which gives every key its PC code; a release of a key that is not
// held does nothing.
//
// sway runs here with no input device. Each wtype plugs in a keyboard of its own and unplugs it
// when it ends; a seat with no keyboard left loses its keyboard, and a client binds the next one
// only after the compositor announces it, so the keys a new wtype sends first were lost. One wtype
// that does nothing but wait keeps a keyboard plugged in for the test's whole length.
#include "WaylandKeys.h"

#include "ChildProcess.h"
#include "PersonKeys.h"
#include "SwayCompositor.h"

#include <functional>

namespace {

// The keysyms of the US layout for evdev codes 1 to 108; 108 is Down, the highest a paddle key
// needs by default.
constexpr const char* evdevKeysyms[] = {"Escape",
                                        "1",
                                        "2",
                                        "3",
                                        "4",
                                        "5",
                                        "6",
                                        "7",
                                        "8",
                                        "9",
                                        "0",
                                        "minus",
                                        "equal",
                                        "BackSpace",
                                        "Tab",
                                        "q",
                                        "w",
                                        "e",
                                        "r",
                                        "t",
                                        "y",
                                        "u",
                                        "i",
                                        "o",
                                        "p",
                                        "bracketleft",
                                        "bracketright",
                                        "Return",
                                        "Control_L",
                                        "a",
                                        "s",
                                        "d",
                                        "f",
                                        "g",
                                        "h",
                                        "j",
                                        "k",
                                        "l",
                                        "semicolon",
                                        "apostrophe",
                                        "grave",
                                        "Shift_L",
                                        "backslash",
                                        "z",
                                        "x",
                                        "c",
                                        "v",
                                        "b",
                                        "n",
                                        "m",
                                        "comma",
                                        "period",
                                        "slash",
                                        "Shift_R",
                                        "KP_Multiply",
                                        "Alt_L",
                                        "space",
                                        "Caps_Lock",
                                        "F1",
                                        "F2",
                                        "F3",
                                        "F4",
                                        "F5",
                                        "F6",
                                        "F7",
                                        "F8",
                                        "F9",
                                        "F10",
                                        "Num_Lock",
                                        "Scroll_Lock",
                                        "KP_Home",
                                        "KP_Up",
                                        "KP_Prior",
                                        "KP_Subtract",
                                        "KP_Left",
                                        "KP_Begin",
                                        "KP_Right",
                                        "KP_Add",
                                        "KP_End",
                                        "KP_Down",
                                        "KP_Next",
                                        "KP_Insert",
                                        "KP_Delete",
                                        "ISO_Level3_Shift",
                                        "Zenkaku_Hankaku",
                                        "less",
                                        "F11",
                                        "F12",
                                        "Romaji",
                                        "Katakana",
                                        "Hiragana",
                                        "Henkan_Mode",
                                        "Hiragana_Katakana",
                                        "Muhenkan",
                                        "KP_Separator",
                                        "KP_Enter",
                                        "Control_R",
                                        "KP_Divide",
                                        "Print",
                                        "Alt_R",
                                        "Linefeed",
                                        "Home",
                                        "Up",
                                        "Prior",
                                        "Left",
                                        "Right",
                                        "End",
                                        "Down"};
static_assert(std::size(evdevKeysyms) == 108);

QStringList withPcKeyCodes(const QStringList& steps) {
    QStringList arguments;
    for (const char* keysym : evdevKeysyms)
        arguments << QStringLiteral("-p") << QString::fromLatin1(keysym);
    return arguments + steps;
}

constexpr const char* oneHourMs = "3600000";

// The steps that press `key`'s modifiers, then `keySteps`, then release the modifiers.
QStringList withModifiers(const QString& key,
                          const std::function<QStringList(const QString&)>& keySteps) {
    QStringList parts = key.split(QLatin1Char('+'));
    const QString last = parts.takeLast();
    QStringList steps;
    for (const QString& modifier : parts)
        steps << QStringLiteral("-M") << modifier;
    steps << keySteps(last);
    for (const QString& modifier : parts)
        steps << QStringLiteral("-m") << modifier;
    return steps;
}

} // namespace

WaylandKeys::WaylandKeys(SwayCompositor& sway) : sway_(sway) {
    startTyping(keyboard_, {QStringLiteral("-s"), QString::fromLatin1(oneHourMs)});
}

WaylandKeys::~WaylandKeys() {
    stopProcess(keyboard_);
}

bool WaylandKeys::type(const QStringList& steps) {
    return sway_.run(QStringLiteral("wtype"), withPcKeyCodes(steps)).has_value();
}

void WaylandKeys::startTyping(QProcess& process, const QStringList& steps) {
    process.setProcessEnvironment(sway_.waylandEnvironment());
    dieWithTestProcess(process);
    process.start(QStringLiteral("wtype"), withPcKeyCodes(steps));
}

QStringList WaylandKeys::tap(const QStringList& keys) {
    QStringList steps;
    for (const QString& key : keys)
        steps << withModifiers(key, [](const QString& plain) {
            return QStringList{QStringLiteral("-k"), plain};
        });
    return steps;
}

QStringList WaylandKeys::pressLikeAPerson(const QStringList& keys) {
    QStringList steps;
    for (qsizetype i = 0; i < keys.size(); ++i)
        steps << withModifiers(keys[i],
                               [&](const QString& key) {
                                   return hold({key}, personHoldMs(static_cast<std::size_t>(i)));
                               })
              << QStringLiteral("-s") << QString::number(personPauseMs);
    return steps;
}

QStringList WaylandKeys::hold(const QStringList& keys, int milliseconds) {
    QStringList steps;
    for (const QString& key : keys)
        steps << QStringLiteral("-P") << key;
    steps << QStringLiteral("-s") << QString::number(milliseconds);
    for (const QString& key : keys)
        steps << QStringLiteral("-p") << key;
    return steps;
}
