// Each action is one X tool call or a question to the game. The choice of action and all its
// numbers come from the seeded engine, so that a seed replays the same choices; which windows are
// there to receive them depends on the game's timing.
#include "Monkey.h"

#include <QTest>
#include <array>

namespace {

constexpr int recentLimit = 40;

const QStringList shortcutKeys{
    QStringLiteral("F1"),      QStringLiteral("F2"),     QStringLiteral("F3"),
    QStringLiteral("F4"),      QStringLiteral("ctrl+k"), QStringLiteral("ctrl+i"),
    QStringLiteral("ctrl+F1"),
};
const QStringList controlKeys{QStringLiteral("a"), QStringLiteral("z"), QStringLiteral("Up"),
                              QStringLiteral("Down")};

// Keys the game gives no command of its own. Left out: Ctrl+Q, which would end the run, Alt and
// F10, which can open the menu and reach its Exit item, and the locks, which outlast the action.
QStringList otherKeyNames() {
    QStringList names;
    for (char c = 'a'; c <= 'z'; ++c)
        names << QString(QLatin1Char(c));
    for (char c = '0'; c <= '9'; ++c)
        names << QString(QLatin1Char(c));
    for (const char* name :
         {"space", "Return", "Escape",   "Tab",     "BackSpace", "Delete", "Insert", "Home",
          "End",   "Prior",  "Next",     "Left",    "Right",     "F5",     "F6",     "F7",
          "F8",    "F9",     "F11",      "F12",     "minus",     "equal",  "comma",  "period",
          "slash", "KP_Add", "KP_Enter", "Shift_L", "Control_R"})
        names << QString::fromLatin1(name);
    return names;
}
const QStringList otherKeys = otherKeyNames();

} // namespace

Monkey::Monkey(quint64 seed, XClient& x, HookedGame& game, WindowId mainWindow, const QRect& screen)
    : random_(seed), x_(x), game_(game), mainWindow_(mainWindow), screen_(screen) {
    clock_.start();
}

bool Monkey::act() {
    using Action = bool (Monkey::*)();
    struct Choice {
        Action action;
        int weight;
    };
    static constexpr std::array<Choice, 10> choices{{
        {&Monkey::shortcut, 12},
        {&Monkey::paddleKeys, 14},
        {&Monkey::otherKey, 12},
        {&Monkey::mouseMove, 14},
        {&Monkey::mouseClick, 14},
        {&Monkey::focus, 5},
        {&Monkey::closeWindow, 6},
        {&Monkey::resize, 6},
        {&Monkey::maximiseOrRestore, 3},
        {&Monkey::rest, 5},
    }};
    int total = 0;
    for (const Choice& choice : choices)
        total += choice.weight;
    int drawn = uniform(0, total - 1);
    for (const Choice& choice : choices) {
        if (drawn < choice.weight)
            return (this->*choice.action)();
        drawn -= choice.weight;
    }
    return true;
}

QString Monkey::tally() const {
    QStringList parts;
    for (auto it = counts_.cbegin(); it != counts_.cend(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", ")) +
           QStringLiteral("; %1 windows of the game seen").arg(seen_.size());
}

bool Monkey::shortcut() {
    const QString& key = pick(shortcutKeys);
    record(QStringLiteral("shortcut"), QStringLiteral("key ") + key);
    x_.xdotool({QStringLiteral("key"), key});
    return true;
}

// One paddle key or two together, held as a player holds them.
bool Monkey::paddleKeys() {
    QStringList keys{pick(controlKeys)};
    if (uniform(0, 3) == 0)
        keys << pick(controlKeys);
    const int heldMs = uniform(10, 600);
    record(QStringLiteral("paddle keys"),
           QStringLiteral("hold %1 for %2 ms").arg(keys.join(QLatin1Char('+'))).arg(heldMs));
    QStringList release = keys;
    std::reverse(release.begin(), release.end());
    x_.xdotool(QStringList{QStringLiteral("keydown")} + keys +
               QStringList{QStringLiteral("sleep"), QString::number(heldMs / 1000.0)} +
               QStringList{QStringLiteral("keyup")} + release);
    return true;
}

bool Monkey::otherKey() {
    QString key = pick(otherKeys);
    const int modifier = uniform(0, 9);
    if (modifier < 2)
        key = QStringLiteral("shift+") + key;
    else if (modifier == 2 && key != QStringLiteral("q"))
        key = QStringLiteral("ctrl+") + key;
    record(QStringLiteral("other key"), QStringLiteral("key ") + key);
    x_.xdotool({QStringLiteral("key"), key});
    return true;
}

bool Monkey::mouseMove() {
    return pointer(false);
}

bool Monkey::mouseClick() {
    return pointer(true);
}

// Mostly the left button; the right one, the middle one and the wheel's two ways now and then.
bool Monkey::pointer(bool clicking) {
    const QString kind = clicking ? QStringLiteral("mouse click") : QStringLiteral("mouse move");
    std::optional<PointerTarget> target;
    if (!pointerTarget(clicking, &target))
        return noAnswer();
    if (!target) {
        record(kind, QStringLiteral("mouse: no window on the screen"));
        return true;
    }
    const QPoint at = target->at;
    QStringList arguments{QStringLiteral("mousemove"), QString::number(at.x()),
                          QString::number(at.y())};
    QString action =
        QStringLiteral("move to (%1,%2) over %3").arg(at.x()).arg(at.y()).arg(target->window);
    if (clicking) {
        static const QStringList buttons{
            QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
            QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5")};
        const QString& button = pick(buttons);
        const QString times = QString::number(uniform(0, 5) == 0 ? 2 : 1);
        arguments += {QStringLiteral("click"), QStringLiteral("--repeat"), times, button};
        action += QStringLiteral(", click %1 x%2").arg(button, times);
    }
    record(kind, action);
    x_.xdotool(arguments);
    return true;
}

bool Monkey::focus() {
    const auto window = randomWindow(true);
    if (!window) {
        record(QStringLiteral("focus"), QStringLiteral("focus: no window"));
        return true;
    }
    record(QStringLiteral("focus"), QStringLiteral("focus %1").arg(*window));
    x_.xdotool({QStringLiteral("windowfocus"), QString::number(*window)});
    return true;
}

bool Monkey::closeWindow() {
    const auto window = randomWindow(false);
    if (!window) {
        record(QStringLiteral("close"), QStringLiteral("close: no other window"));
        return true;
    }
    record(QStringLiteral("close"), QStringLiteral("close %1").arg(*window));
    x_.requestClose(*window);
    return true;
}

// Mostly a playable size, sometimes a tiny one; now and then the window moves too.
bool Monkey::resize() {
    const bool tiny = uniform(0, 6) == 0;
    const QSize size = tiny ? QSize(uniform(1, 200), uniform(1, 150))
                            : QSize(uniform(200, screen_.width()), uniform(150, screen_.height()));
    QStringList arguments{QStringLiteral("windowsize"), QString::number(mainWindow_),
                          QString::number(size.width()), QString::number(size.height())};
    QString action = QStringLiteral("resize main to %1x%2").arg(size.width()).arg(size.height());
    if (uniform(0, 2) == 0) {
        const QPoint at(uniform(0, screen_.width() / 2), uniform(0, screen_.height() / 2));
        arguments += {QStringLiteral("windowmove"), QString::number(mainWindow_),
                      QString::number(at.x()), QString::number(at.y())};
        action += QStringLiteral(" at (%1,%2)").arg(at.x()).arg(at.y());
    }
    record(QStringLiteral("resize"), action);
    x_.xdotool(arguments);
    return true;
}

// As a window manager does: the window hears of its new state, then gets the screen's size, or
// its old place back.
bool Monkey::maximiseOrRestore() {
    if (!maximised_)
        restoredGeometry_ = x_.windowGeometry(mainWindow_).value_or(restoredGeometry_);
    maximised_ = !maximised_;
    const QRect target = maximised_ ? screen_ : restoredGeometry_;
    record(QStringLiteral("maximise"),
           QStringLiteral("%1 to %2x%3 at (%4,%5)")
               .arg(maximised_ ? QStringLiteral("maximise") : QStringLiteral("restore"))
               .arg(target.width())
               .arg(target.height())
               .arg(target.x())
               .arg(target.y()));
    if (!game_.setMaximised(maximised_))
        return noAnswer();
    if (!target.isEmpty())
        x_.xdotool({QStringLiteral("windowmove"), QString::number(mainWindow_),
                    QString::number(target.x()), QString::number(target.y()),
                    QStringLiteral("windowsize"), QString::number(mainWindow_),
                    QString::number(target.width()), QString::number(target.height())});
    return true;
}

bool Monkey::rest() {
    const int ms = uniform(20, 400);
    record(QStringLiteral("rest"), QStringLiteral("rest %1 ms").arg(ms));
    QTest::qWait(ms);
    return true;
}

bool Monkey::pointerTarget(bool clicking, std::optional<PointerTarget>* target) {
    const auto window = randomWindow(true);
    if (!window)
        return true;
    const auto geometry = x_.windowGeometry(*window);
    if (!geometry)
        return true;
    QRect area = *geometry & screen_;
    if (*window == mainWindow_ && clicking) {
        const auto state = game_.state();
        if (!state)
            return false;
        area &= state->field;
    }
    if (!area.isEmpty())
        *target = PointerTarget{*window, QPoint(uniform(area.left(), area.right()),
                                                uniform(area.top(), area.bottom()))};
    return true;
}

std::optional<WindowId> Monkey::randomWindow(bool includeMain) {
    QList<WindowId> windows =
        x_.visibleWindowsOf(game_.process().processId()).value_or(QList<WindowId>());
    for (WindowId window : windows)
        seen_.insert(window);
    if (!includeMain)
        windows.removeAll(mainWindow_);
    if (windows.isEmpty())
        return std::nullopt;
    return windows[uniform(0, static_cast<int>(windows.size()) - 1)];
}

int Monkey::uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

const QString& Monkey::pick(const QStringList& items) {
    return items[uniform(0, static_cast<int>(items.size()) - 1)];
}

void Monkey::record(const QString& kind, const QString& action) {
    ++counts_[kind];
    recent_ << QStringLiteral("%1 ms: %2").arg(clock_.elapsed()).arg(action);
    if (recent_.size() > recentLimit)
        recent_.removeFirst();
}

bool Monkey::noAnswer() {
    error_ = game_.error();
    return false;
}
