// The game on a Wayland desktop: sway's headless backend, the game on Qt's wayland platform, keys
// typed with wtype, the screen taken with grim. sway tiles the main window over the whole output,
// and the field follows.
#include "FieldLayout.h"
#include "GameTestBase.h"
#include "SwayDesktop.h"

#include <QTest>

namespace {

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

class WaylandTest : public GameTestBase {
    Q_OBJECT

private slots:
    void drawsInItsTile();
    void serveAndPaddleKeys();
    void keyBindingTakesFourPresses();
    void settingsCheckBoxByKeyboard();
    void ctrlQQuits();

private:
    std::unique_ptr<Desktop> makeDesktop() override {
        return std::make_unique<SwayDesktop>(SwayDesktop::GamePlatform::Wayland);
    }

    // Waits until the game shows a second window with the focus in it; that one, or nothing.
    std::optional<WindowId> waitForFocusedOtherWindow();
    // Holds the keys while the game is waited for: to read the keys with these scan codes as held,
    // the left paddle to rise and the right one to sink.
    bool paddlesFollow(const QStringList& keys, const QList<int>& scanCodes);
};

std::optional<WindowId> WaylandTest::waitForFocusedOtherWindow() {
    const auto window = waitForOtherGameWindow();
    // sway gives a newly shown window the focus.
    if (!window ||
        !QTest::qWaitFor([&] { return desktop().focusedWindow() == window; }, reactionTimeoutMs))
        return std::nullopt;
    return window;
}

bool WaylandTest::paddlesFollow(const QStringList& keys, const QList<int>& scanCodes) {
    const auto start = game().state();
    return start && holdKeys(keys, holdMs, [&] {
               const auto now = game().state();
               return std::all_of(scanCodes.begin(), scanCodes.end(),
                                  [&](int code) { return game().keyHeld(code) == true; }) &&
                      now && now->Paddle1Y < start->Paddle1Y && now->Paddle2Y > start->Paddle2Y;
           });
}

void WaylandTest::drawsInItsTile() {
    QCOMPARE(desktop().windowGeometry(gameWindow()),
             std::optional(QRect(QPoint(0, 0), SwayDesktop::outputSize)));
    const auto state = game().state();
    QVERIFY2(state, qPrintable(game().error()));
    // The field takes the whole width and all of the height but the menu bar's.
    QCOMPARE(state->field.width(), SwayDesktop::outputSize.width());
    QVERIFY2(state->field.height() < SwayDesktop::outputSize.height() &&
                 state->field.height() > SwayDesktop::outputSize.height() - 40,
             qPrintable(QStringLiteral("field height %1").arg(state->field.height())));
    QCOMPARE(QSize(state->W, state->H), state->field.size() + QSize(8, 54));
    // Only the game's own windows see the keys here, and the player is told.
    QCOMPARE(game().noticeShown(), std::optional<bool>(true));
    QCOMPARE(waitForLayoutOfState(), QString());

    QVERIFY2(startPausedGame(), "New and Pause did not leave the game paused");
    const auto served = game().state();
    QVERIFY2(served, qPrintable(game().error()));
    QCOMPARE(QPoint(served->BallX, served->BallY), servePoint(served->W, served->H));
    QCOMPARE(waitForLayoutOfState(), QString());
    QCOMPARE(game().noticeShown(), std::optional<bool>(false));
}

void WaylandTest::serveAndPaddleKeys() {
    QVERIFY2(startNewGame(), "F2 did not start a game");
    QVERIFY2(waitForBallToTravel(1), "the ball did not move");

    // The default keys: A, left paddle up; Down, right paddle down.
    QVERIFY2(paddlesFollow({QStringLiteral("a"), QStringLiteral("Down")}, {30, 208}),
             qPrintable(QStringLiteral("the paddles did not move: ") + paddleTops()));
    QTRY_VERIFY_WITH_TIMEOUT(game().keyHeld(30) == false && game().keyHeld(208) == false,
                             reactionTimeoutMs);
}

void WaylandTest::keyBindingTakesFourPresses() {
    QVERIFY2(desktop().tapKeys({QStringLiteral("ctrl+k")}), qPrintable(desktop().error()));
    const auto window = waitForFocusedOtherWindow();
    QVERIFY2(window, "the key binding window did not appear with the focus");
    QTRY_VERIFY_WITH_TIMEOUT(keyCaptureRunning(), reactionTimeoutMs);

    for (const NewKey& key : newKeys) {
        // Each key once. The answer comes only after the pause that follows the key, so the
        // next key is pressed when the capture waits for it, as a person reading the prompt does.
        QVERIFY2(holdKeys({QString::fromLatin1(key.name)}, key.pressMs,
                          [&] {
                              const auto settings = game().settings();
                              return settings && (*settings).*key.setting == key.scanCode;
                          }),
                 qPrintable(QStringLiteral("%1 was not taken; %2")
                                .arg(QString::fromLatin1(key.name), game().keyBindings())));
    }
    QVERIFY2(waitForWindowToGo(*window), "the key binding window stayed open");
    QCOMPARE(game().keyBindings(),
             QStringLiteral("player 1 up 16, down 17; player 2 up 18, down 19"));

    // The new keys drive the paddles: Q, left paddle up; R, right paddle down.
    QVERIFY2(startNewGame(), "F2 did not start a game");
    QVERIFY2(paddlesFollow({QStringLiteral("q"), QStringLiteral("r")}, {16, 19}),
             qPrintable(QStringLiteral("the paddles did not move: ") + paddleTops()));
}

void WaylandTest::settingsCheckBoxByKeyboard() {
    QVERIFY2(desktop().tapKeys({QStringLiteral("ctrl+i")}), qPrintable(desktop().error()));
    const auto dialog = waitForFocusedOtherWindow();
    QVERIFY2(dialog, "the settings dialog did not appear with the focus");
    // From the paddle speed, which has the focus, past the colour button and the ball speed group
    // to the first computer player, which Space ticks.
    QVERIFY2(desktop().pressLikeAPerson({QStringLiteral("Tab"), QStringLiteral("Tab"),
                                         QStringLiteral("Tab"), QStringLiteral("space")}),
             qPrintable(desktop().error()));
    QVERIFY2(desktop().closeWindow(*dialog), qPrintable(desktop().error()));
    QVERIFY2(waitForWindowToGo(*dialog), "the settings dialog stayed open");
    const auto settings = game().settings();
    QVERIFY2(settings, qPrintable(game().error()));
    QVERIFY(settings->AI1Enabled);
    QVERIFY(!settings->AI2Enabled);
}

void WaylandTest::ctrlQQuits() {
    QVERIFY2(startNewGame(), "F2 did not start a game");
    QVERIFY2(desktop().tapKeys({QStringLiteral("ctrl+q")}), qPrintable(desktop().error()));
    QVERIFY2(game().process().waitForFinished(quitTimeoutMs), "the game did not quit");
    QCOMPARE(game().process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(game().process().exitCode(), 0);
}

QTEST_GUILESS_MAIN(WaylandTest)
#include "test_e2e_wayland.moc"
