// Choosing the paddle keys: the key binding window takes four keys from the keyboard one after
// another, closes and ends the game; then the new keys drive the paddles and the old ones do not.
#include "GameTestBase.h"
#include "HeldKeys.h"

#include <QTest>

namespace {

constexpr int reactionTimeoutMs = 3000;
constexpr int paddleTimeoutMs = 8000;
// The capture polls the keyboard without pause: a tap it has not taken by then was missed.
constexpr int tapCheckMs = 300;

struct NewKey {
    const char* name;
    int scanCode;
    int SettingsSnapshot::*setting;
};

// In the order the window asks for them: player 1 up, down, player 2 up, down.
constexpr NewKey newKeys[] = {
    {"q", 16, &SettingsSnapshot::Key1Up},
    {"w", 17, &SettingsSnapshot::Key1Down},
    {"e", 18, &SettingsSnapshot::Key2Up},
    {"r", 19, &SettingsSnapshot::Key2Down},
};

} // namespace

class KeyBindingTest : public GameTestBase {
    Q_OBJECT

private slots:
    void fourNewKeys();

private:
    bool capturing() {
        const auto capture = game().capture();
        return capture && capture->windowShown && !capture->waitingToStart;
    }
    // Taps the key until the capture has stored it. A tap is far shorter than the pause the
    // capture makes after each key, so the same key is never taken twice; one the game missed is
    // tapped again.
    bool tapUntilTaken(const NewKey& key);
};

void KeyBindingTest::fourNewKeys() {
    // A game runs, so that the window can be seen to end it.
    QVERIFY2(startNewGame(), "the game did not start");
    QVERIFY2(x().xdotool({QStringLiteral("key"), QStringLiteral("ctrl+k")}), qPrintable(xError()));
    const auto window = waitForOtherGameWindow();
    QVERIFY2(window, "the key binding window did not appear");
    // A second after opening, the capture begins.
    QTRY_VERIFY_WITH_TIMEOUT(capturing(), reactionTimeoutMs);

    for (const NewKey& key : newKeys)
        QVERIFY2(tapUntilTaken(key),
                 qPrintable(QStringLiteral("%1 was not taken; %2")
                                .arg(QString::fromLatin1(key.name), game().keyBindings())));
    QVERIFY2(waitForWindowToGo(*window), "the key binding window stayed open");
    QCOMPARE(game().keyBindings(),
             QStringLiteral("player 1 up 16, down 17; player 2 up 18, down 19"));
    QVERIFY2(game().timers() == TimerSnapshot{} &&
                 game().state().value_or(GameSnapshot{}).GameStopped,
             "the game still runs after the key binding window closed");

    QVERIFY2(startNewGame(), "the game did not start again");
    // Each old key is held with the new key for the other way: were it still bound, the two moves
    // would cancel out and the paddle would stay where it is.
    {
        const HeldKeys up(x(), {QStringLiteral("q"), QStringLiteral("z"), QStringLiteral("e"),
                                QStringLiteral("Down")});
        QVERIFY2(up.ok(), qPrintable(xError()));
        QTRY_COMPARE_WITH_TIMEOUT(paddleTops(), QStringLiteral("left 0, right 0"), paddleTimeoutMs);
    }
    const HeldKeys down(
        x(), {QStringLiteral("w"), QStringLiteral("a"), QStringLiteral("r"), QStringLiteral("Up")});
    QVERIFY2(down.ok(), qPrintable(xError()));
    QTRY_COMPARE_WITH_TIMEOUT(paddleTops(), QStringLiteral("left 403, right 403"), paddleTimeoutMs);
}

bool KeyBindingTest::tapUntilTaken(const NewKey& key) {
    const QString name = QString::fromLatin1(key.name);
    const auto taken = [&] {
        const auto settings = game().settings();
        return settings && (*settings).*key.setting == key.scanCode;
    };
    return QTest::qWaitFor(
        [&] {
            return x().xdotool({QStringLiteral("keydown"), name, QStringLiteral("sleep"),
                                QStringLiteral("0.02"), QStringLiteral("keyup"), name}) &&
                   QTest::qWaitFor(taken, tapCheckMs);
        },
        reactionTimeoutMs);
}

QTEST_GUILESS_MAIN(KeyBindingTest)
#include "test_e2e_key_binding.moc"
