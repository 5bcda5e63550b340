// The game on a Wayland desktop: sway's headless backend, the game on Qt's wayland platform, keys
// typed with wtype, the screen taken with grim. sway tiles the main window over the whole output,
// and the field follows. Then the same desktop with the game on X11 through XWayland, where the
// paddle keys count only while an X window has the focus, not a Wayland one, and the game says so.
#include "Deadlines.h"
#include "FieldLayout.h"
#include "FieldMarks.h"
#include "HookedGame.h"
#include "SwayCompositor.h"
#include "WaylandKeys.h"

#include <QProcess>
#include <QTest>
#include <memory>

namespace {

constexpr QSize outputSize(1024, 768);
// Long enough for a held paddle key to move its paddle well away from where it started.
constexpr int holdMs = 1500;

struct NewKey {
    const char* name;
    int pressMs;
    int scanCode;
    int SettingsSnapshot::*setting;
};

// In the order the key binding window asks for them, each pressed as long as a person presses it.
constexpr NewKey newKeys[] = {
    {"q", 200, 16, &SettingsSnapshot::Key1Up},
    {"w", 150, 17, &SettingsSnapshot::Key1Down},
    {"e", 250, 18, &SettingsSnapshot::Key2Up},
    {"r", 200, 19, &SettingsSnapshot::Key2Down},
};

} // namespace

class WaylandTest : public QObject, protected Deadlines {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void drawsInItsTile();
    void serveAndPaddleKeys();
    void keyBindingTakesFourPresses();
    void settingsCheckBoxByKeyboard();
    void ctrlQQuits();
    void throughXWayland();

private:
    // Starts the game and waits until its main window is shown with the focus.
    bool startGame(const QProcessEnvironment& environment);
    // Waits until the game shows `count` windows and the focus is in the one it showed last (or,
    // for one, in the main window); that one, or nothing at the deadline.
    std::optional<SwayView> waitForWindows(int count);
    // Waits until the process shows no window; false if one stays.
    bool waitForWindowsToGo(qint64 pid);
    // Presses New (F2) and waits until the game runs.
    bool startNewGame();
    // Empty when a screenshot shows the sprites where the game's state puts them.
    QString spritesMismatch();
    // Holds the keys while `check` is waited for, then waits until wtype is done.
    bool holdUntil(const QStringList& keys, const std::function<bool()>& check);

    SwayCompositor sway_;
    std::unique_ptr<WaylandKeys> keys_;
    std::unique_ptr<HookedGame> game_;
    // Its windows are known by it, also once it has ended.
    qint64 gamePid_ = 0;
    QList<qint64> shown_;
};

void WaylandTest::initTestCase() {
    if (const QStringList missing = SwayCompositor::missingPrograms(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(QStringLiteral(", "))));
    QString error;
    QVERIFY2(sway_.start(outputSize, &error), qPrintable(error));
    keys_ = std::make_unique<WaylandKeys>(sway_);
}

void WaylandTest::cleanup() {
    if (!game_)
        return;
    game_.reset();
    // The next game's window is tiled alone.
    QVERIFY2(waitForWindowsToGo(gamePid_), "the game's windows stayed after it ended");
}

void WaylandTest::cleanupTestCase() {
    game_.reset();
    sway_.stop();
}

bool WaylandTest::startGame(const QProcessEnvironment& environment) {
    game_ = std::make_unique<HookedGame>();
    shown_.clear();
    QString error;
    if (!game_->start(environment, &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    gamePid_ = game_->process().processId();
    return waitForWindows(1).has_value();
}

std::optional<SwayView> WaylandTest::waitForWindows(int count) {
    std::optional<SwayView> newest;
    (void)QTest::qWaitFor(
        [&] {
            const auto views = sway_.viewsOf(gamePid_);
            if (!views || views->size() != count)
                return false;
            // Windows are remembered in the order they first appeared.
            shown_.removeIf([&](qint64 id) {
                return std::none_of(views->begin(), views->end(),
                                    [id](const SwayView& v) { return v.id == id; });
            });
            for (const SwayView& view : *views)
                if (!shown_.contains(view.id))
                    shown_ << view.id;
            for (const SwayView& view : *views)
                if (view.id == shown_.last() && view.focused)
                    newest = view;
            return newest.has_value();
        },
        windowTimeoutMs);
    return newest;
}

bool WaylandTest::waitForWindowsToGo(qint64 pid) {
    return QTest::qWaitFor(
        [&] {
            const auto views = sway_.viewsOf(pid);
            return views && views->isEmpty();
        },
        windowTimeoutMs);
}

bool WaylandTest::startNewGame() {
    return keys_->type({QStringLiteral("-k"), QStringLiteral("F2")}) &&
           game_->waitUntilPlaying(reactionTimeoutMs);
}

QString WaylandTest::spritesMismatch() {
    const auto views = sway_.viewsOf(gamePid_);
    const auto state = game_->state();
    if (!views || views->isEmpty() || !state)
        return QStringLiteral("no window or no state: ") + sway_.error() + game_->error();
    // A Wayland client does not know where it is on the screen; sway does. The field is the
    // window's bottom part, under the menu bar.
    const QRect window = views->first().rect;
    const QRect field(window.left(), window.bottom() + 1 - state->field.height(),
                      state->field.width(), state->field.height());
    const auto screenshot = sway_.screenshot();
    if (!screenshot)
        return sway_.error();
    return layoutMismatch(*screenshot, field,
                          {QPoint(state->BallX, state->BallY), QPoint(0, state->Paddle1Y),
                           QPoint(rightPaddleLeftIn(field.width()), state->Paddle2Y)});
}

bool WaylandTest::holdUntil(const QStringList& keys, const std::function<bool()>& check) {
    QProcess typing;
    keys_->startTyping(typing, WaylandKeys::hold(keys, holdMs));
    const bool seen = QTest::qWaitFor(check, holdMs + reactionTimeoutMs);
    return typing.waitForFinished(holdMs + reactionTimeoutMs) && typing.exitCode() == 0 && seen;
}

void WaylandTest::drawsInItsTile() {
    QVERIFY2(startGame(sway_.waylandEnvironment()), "the game's main window did not appear");
    const auto window = waitForWindows(1);
    QVERIFY(window);
    QCOMPARE(window->rect, QRect(QPoint(0, 0), outputSize));
    const auto state = game_->state();
    QVERIFY2(state, qPrintable(game_->error()));
    // The field takes the whole width and all of the height but the menu bar's.
    QCOMPARE(state->field.width(), outputSize.width());
    QVERIFY2(state->field.height() < outputSize.height() &&
                 state->field.height() > outputSize.height() - 40,
             qPrintable(QStringLiteral("field height %1").arg(state->field.height())));
    QCOMPARE(QSize(state->W, state->H), state->field.size() + QSize(8, 54));
    // Only the game's own windows see the keys here, and the player is told.
    QCOMPARE(game_->noticeShown(), std::optional<bool>(true));
    QTRY_COMPARE_WITH_TIMEOUT(spritesMismatch(), QString(), reactionTimeoutMs);

    // New and Pause at once, before a motion tick moves the ball off its serve.
    QVERIFY2(keys_->type({QStringLiteral("-k"), QStringLiteral("F2"), QStringLiteral("-k"),
                          QStringLiteral("F3")}),
             qPrintable(sway_.error()));
    QTRY_VERIFY_WITH_TIMEOUT(game_->timers().value_or(TimerSnapshot{}).pauseChecked,
                             reactionTimeoutMs);
    const auto served = game_->state();
    QVERIFY2(served, qPrintable(game_->error()));
    QCOMPARE(QPoint(served->BallX, served->BallY), servePoint(served->W, served->H));
    QTRY_COMPARE_WITH_TIMEOUT(spritesMismatch(), QString(), reactionTimeoutMs);
    QCOMPARE(game_->noticeShown(), std::optional<bool>(false));
}

void WaylandTest::serveAndPaddleKeys() {
    QVERIFY2(startGame(sway_.waylandEnvironment()), "the game's main window did not appear");
    QVERIFY2(startNewGame(), "F2 did not start a game");
    const auto start = game_->state();
    QVERIFY2(start, qPrintable(game_->error()));
    QTRY_VERIFY_WITH_TIMEOUT(game_->state().value_or(*start).BallX != start->BallX,
                             reactionTimeoutMs);

    // The default keys: A, left paddle up; Down, right paddle down.
    QVERIFY2(holdUntil({QStringLiteral("a"), QStringLiteral("Down")},
                       [&] {
                           const auto now = game_->state();
                           return game_->keyHeld(30) == true && game_->keyHeld(208) == true &&
                                  now && now->Paddle1Y < start->Paddle1Y &&
                                  now->Paddle2Y > start->Paddle2Y;
                       }),
             qPrintable(QStringLiteral("the paddles did not move: ") + game_->paddleTops()));
    QTRY_VERIFY_WITH_TIMEOUT(game_->keyHeld(30) == false && game_->keyHeld(208) == false,
                             reactionTimeoutMs);
}

void WaylandTest::keyBindingTakesFourPresses() {
    QVERIFY2(startGame(sway_.waylandEnvironment()), "the game's main window did not appear");
    QVERIFY2(keys_->type(WaylandKeys::withCtrl(QStringLiteral("k"))), qPrintable(sway_.error()));
    // The key window takes the focus, as a newly shown window does in sway.
    QVERIFY2(waitForWindows(2), "the key binding window did not appear with the focus");
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const auto capture = game_->capture();
            return capture && capture->windowShown && !capture->waitingToStart;
        }(),
        reactionTimeoutMs);

    for (const NewKey& key : newKeys) {
        // Each key once. The answer comes only after the pause that follows the key, so the
        // next key is pressed when the capture waits for it, as a person reading the prompt does.
        QVERIFY2(keys_->type(WaylandKeys::press(QString::fromLatin1(key.name), key.pressMs)),
                 qPrintable(sway_.error()));
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const auto settings = game_->settings();
                         return settings && (*settings).*key.setting == key.scanCode;
                     },
                     reactionTimeoutMs),
                 qPrintable(QStringLiteral("%1 was not taken; %2")
                                .arg(QString::fromLatin1(key.name), game_->keyBindings())));
    }
    QVERIFY2(waitForWindows(1), "the key binding window stayed open");
    QCOMPARE(game_->keyBindings(),
             QStringLiteral("player 1 up 16, down 17; player 2 up 18, down 19"));

    // The new keys drive the paddles: Q, left paddle up; R, right paddle down.
    QVERIFY2(startNewGame(), "F2 did not start a game");
    const auto start = game_->state();
    QVERIFY2(start, qPrintable(game_->error()));
    QVERIFY2(holdUntil({QStringLiteral("q"), QStringLiteral("r")},
                       [&] {
                           const auto now = game_->state();
                           return now && now->Paddle1Y < start->Paddle1Y &&
                                  now->Paddle2Y > start->Paddle2Y;
                       }),
             qPrintable(QStringLiteral("the paddles did not move: ") + game_->paddleTops()));
}

void WaylandTest::settingsCheckBoxByKeyboard() {
    QVERIFY2(startGame(sway_.waylandEnvironment()), "the game's main window did not appear");
    QVERIFY2(keys_->type(WaylandKeys::withCtrl(QStringLiteral("i"))), qPrintable(sway_.error()));
    const auto dialog = waitForWindows(2);
    QVERIFY2(dialog, "the settings dialog did not appear with the focus");
    // From the paddle speed, which has the focus, past the colour button and the ball speed group
    // to the first computer player, which Space ticks.
    QStringList steps;
    for (const char* key : {"Tab", "Tab", "Tab", "space"})
        steps << WaylandKeys::press(QString::fromLatin1(key), 150) << QStringLiteral("-s")
              << QStringLiteral("100");
    QVERIFY2(keys_->type(steps), qPrintable(sway_.error()));
    QVERIFY2(sway_.close(*dialog), qPrintable(sway_.error()));
    QVERIFY2(waitForWindows(1), "the settings dialog stayed open");
    const auto settings = game_->settings();
    QVERIFY2(settings, qPrintable(game_->error()));
    QVERIFY(settings->AI1Enabled);
    QVERIFY(!settings->AI2Enabled);
}

void WaylandTest::ctrlQQuits() {
    QVERIFY2(startGame(sway_.waylandEnvironment()), "the game's main window did not appear");
    QVERIFY2(startNewGame(), "F2 did not start a game");
    QVERIFY2(keys_->type(WaylandKeys::withCtrl(QStringLiteral("q"))), qPrintable(sway_.error()));
    QVERIFY2(game_->process().waitForFinished(reactionTimeoutMs), "the game did not quit");
    QCOMPARE(game_->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->process().exitCode(), 0);
}

void WaylandTest::throughXWayland() {
    QVERIFY2(startGame(sway_.xwaylandEnvironment()), "the game's main window did not appear");
    QCOMPARE(game_->noticeShown(), std::optional<bool>(true));
    QVERIFY2(startNewGame(), "F2 did not start a game");
    const auto start = game_->state();
    QVERIFY2(start, qPrintable(game_->error()));
    // The X key map sees the key while the game's X window has the focus.
    QVERIFY2(holdUntil({QStringLiteral("a")},
                       [&] {
                           const auto now = game_->state();
                           return game_->keyHeld(30) == true && now &&
                                  now->Paddle1Y < start->Paddle1Y;
                       }),
             qPrintable(QStringLiteral("the left paddle did not move: ") + game_->paddleTops()));

    // But not while a Wayland window has the focus, here another game's on Qt's wayland platform:
    // hence the notice.
    HookedGame other;
    QString error;
    QVERIFY2(other.start(sway_.waylandEnvironment(), &error), qPrintable(error));
    const qint64 otherPid = other.process().processId();
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const auto views = sway_.viewsOf(otherPid);
                     return views && views->size() == 1 && views->first().focused;
                 },
                 windowTimeoutMs),
             "the other game's window did not take the focus");
    // The other game reads its keys only while it plays.
    QVERIFY2(keys_->type({QStringLiteral("-k"), QStringLiteral("F2")}), qPrintable(sway_.error()));
    QVERIFY2(other.waitUntilPlaying(reactionTimeoutMs), "the other game did not start");
    bool xSawIt = false;
    QVERIFY2(holdUntil({QStringLiteral("a")},
                       [&] {
                           const bool otherSawIt = other.keyHeld(30) == true;
                           xSawIt = xSawIt || game_->keyHeld(30) == true;
                           return otherSawIt;
                       }),
             "the other game did not see A");
    QVERIFY2(!xSawIt, "the X key map saw A while a Wayland window had the focus");
    other.stop();
    QVERIFY2(waitForWindowsToGo(otherPid), "the other game's window stayed after it ended");
}

QTEST_GUILESS_MAIN(WaylandTest)
#include "test_e2e_wayland.moc"
