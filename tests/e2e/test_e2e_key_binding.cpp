// Choosing the paddle keys: the key binding window takes four keys from the keyboard one after
// another, each pressed once as a person presses it, closes and ends the game; then the new keys
// drive the paddles and the old ones do not. Its prompt can be read.
#include "HeldKeys.h"
#include "X11GameTest.h"

#include <QHash>
#include <QTest>
#include <cmath>

namespace {

// How long a person holds a key down, and how long they take to press the next one once they have
// let go of the last.
constexpr int pressMs = 250;
constexpr int betweenPressesMs = 150;
// The memo in the window's client area.
constexpr QRect memoArea(0, 0, 121, 89);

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

// WCAG's relative luminance of an sRGB colour.
double luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

// The contrast of the darkest pixel of `area` (the text's own colour at the core of its strokes)
// against its most frequent one (the background).
double textContrast(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000;
            ++counts[pixel];
            if (luminance(pixel) < luminance(darkest))
                darkest = pixel;
        }
    QRgb background = darkest;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    return (luminance(background) + 0.05) / (luminance(darkest) + 0.05);
}

} // namespace

class KeyBindingTest : public X11GameTest {
    Q_OBJECT

private slots:
    void fourNewKeys();

private:
    // Presses the key once for a quarter of a second, and waits until the capture has stored it.
    bool pressOnce(const NewKey& key);
    // The contrast of the prompt's text against the memo's background on the screen, once the
    // prompt has been drawn.
    double promptContrast(WindowId window);
};

void KeyBindingTest::fourNewKeys() {
    // A game runs, so that the window can be seen to end it.
    QVERIFY2(startNewGame(), "the game did not start");
    QVERIFY2(desktop().tapKeys({QStringLiteral("ctrl+k")}), qPrintable(desktop().error()));
    const auto window = waitForOtherGameWindow();
    QVERIFY2(window, "the key binding window did not appear");
    // A second after opening, the capture begins.
    QTRY_VERIFY_WITH_TIMEOUT(keyCaptureRunning(), reactionTimeoutMs);
    const double contrast = promptContrast(*window);
    QVERIFY2(contrast >= 3.0,
             qPrintable(QStringLiteral("the prompt's contrast is %1 : 1").arg(contrast)));

    // Each press is still held when the next prompt appears; the pause that follows lets it go.
    for (const NewKey& key : newKeys) {
        QVERIFY2(pressOnce(key),
                 qPrintable(QStringLiteral("%1 was not taken; %2")
                                .arg(QString::fromLatin1(key.name), game().keyBindings())));
        QTest::qWait(betweenPressesMs);
    }
    QVERIFY2(waitForWindowToGo(*window), "the key binding window stayed open");
    QCOMPARE(game().keyBindings(),
             QStringLiteral("player 1 up 16, down 17; player 2 up 18, down 19"));
    // The End that closing gives takes effect at the next control tick.
    QTRY_VERIFY2_WITH_TIMEOUT(
        game().timers() == TimerSnapshot{} && game().state().value_or(GameSnapshot{}).GameStopped,
        "the game still runs after the key binding window closed", reactionTimeoutMs);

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

bool KeyBindingTest::pressOnce(const NewKey& key) {
    return holdKeys({QString::fromLatin1(key.name)}, pressMs, [&] {
        const auto settings = game().settings();
        return settings && (*settings).*key.setting == key.scanCode;
    });
}

double KeyBindingTest::promptContrast(WindowId window) {
    double contrast = 0;
    // The text appears when the capture next pumps messages; until then the memo is blank.
    (void)QTest::qWaitFor(
        [&] {
            const auto client = x().windowGeometry(window);
            const auto screenshot = x().screenshot();
            if (client && screenshot)
                contrast = textContrast(*screenshot, memoArea.translated(client->topLeft()));
            return contrast >= 3.0;
        },
        paintTimeoutMs);
    return contrast;
}

QTEST_GUILESS_MAIN(KeyBindingTest)
#include "test_e2e_key_binding.moc"
