// The main window's size under openbox when it is restored during a game, maximised before it:
// openbox announces a restore before it resizes the window, and holds a window to its size hints.
#include "X11GameTest.h"

#include <QTest>

namespace {

// The design's outer size, which the window is restored to.
constexpr QSize designOuterSize(742, 498);
// Long enough for openbox to answer the restore and read the size hints the game set meanwhile.
constexpr int busyMs = 500;

} // namespace

class WindowSizeTest : public X11GameTest {
    Q_OBJECT

private slots:
    void restoredDuringAGame_data();
    void restoredDuringAGame();

private:
    // W and H as the game reads them, and the window's client area on the screen: "W x H, window
    // w x h", or why there is no answer.
    QString sizes();
};

void WindowSizeTest::restoredDuringAGame_data() {
    QTest::addColumn<bool>("busyGame");
    QTest::newRow("by the window manager, as from the taskbar") << false;
    // The announcement reaches the game before the resize, and the game answers only after
    // openbox has answered both.
    QTest::newRow("announced to a game busy for a moment") << true;
}

void WindowSizeTest::restoredDuringAGame() {
    QFETCH(bool, busyGame);
    const auto normal = x().windowGeometry(gameWindow());
    QVERIFY2(normal, qPrintable(xError()));
    QVERIFY2(x().requestMaximised(gameWindow(), true), qPrintable(xError()));
    QTRY_VERIFY2_WITH_TIMEOUT(game().state().value_or(GameSnapshot{}).W > designOuterSize.width(),
                              qPrintable(sizes()), reactionTimeoutMs);
    QVERIFY2(startNewGame(), "the game did not start");

    if (busyGame)
        QCOMPARE(game().setMaximised(false, busyMs), std::optional(false));
    else
        QVERIFY2(x().requestMaximised(gameWindow(), false), qPrintable(xError()));
    const auto restored = [&] {
        const auto state = game().state();
        const auto window = x().windowGeometry(gameWindow());
        return state && window && QSize(state->W, state->H) == designOuterSize &&
               window->size() == normal->size();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(restored(), qPrintable(sizes()), reactionTimeoutMs);

    // The border holds that size for the rest of the game.
    QVERIFY2(x().xdotool({QStringLiteral("windowsize"), QString::number(gameWindow()),
                          QString::number(normal->width() + 60),
                          QString::number(normal->height() + 40)}),
             qPrintable(xError()));
    QTest::qWait(refusalSettleMs);
    QVERIFY2(restored(), qPrintable(sizes()));
    const auto state = game().state();
    QVERIFY2(state, qPrintable(game().error()));
    QVERIFY(!state->GameStopped);
}

QString WindowSizeTest::sizes() {
    const auto state = game().state();
    if (!state)
        return game().error();
    const auto window = x().windowGeometry(gameWindow());
    if (!window)
        return xError();
    return QStringLiteral("%1 x %2, window %3 x %4")
        .arg(state->W)
        .arg(state->H)
        .arg(window->width())
        .arg(window->height());
}

QTEST_GUILESS_MAIN(WindowSizeTest)
#include "test_e2e_window_size.moc"
