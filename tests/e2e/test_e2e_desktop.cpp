// The game under Xfce's window manager, xfwm4, as on a person's desktop: the menu bar stays in the
// window where a global menu could take it, the secondary windows belong to the main window, the
// window manager refuses border resizing during a game, and a short game is played.
#include "FieldLayout.h"
#include "X11GameTest.h"

#include <QDBusConnection>
#include <QTest>

namespace {

// A window of the game and where its design puts its frame and client area.
struct SecondaryWindowCase {
    const char* name;
    QRect design;
};

// True if `inside` lies wholly within `outer`, and is not empty.
bool liesWithin(const QRect& inside, const QRect& outer) {
    return !inside.isEmpty() && outer.contains(inside);
}

} // namespace

class DesktopTest : public X11GameTest {
    Q_OBJECT

private slots:
    void menuBarStaysInTheWindow();
    void secondaryWindowsBelongToTheMainWindow();
    void borderRefusesResizingDuringAGame();
    void maximisedBeforeAGameStaysSo();
    void shortGame();

protected:
    WindowManagerKind windowManager() const override { return WindowManagerKind::Xfwm4; }
    void configureGame(HookedGame&) override;

private:
    // Drags the bottom-right corner of the main window's frame by `offset`, as a person does.
    bool dragFrameCorner(QPoint offset);
    // W and H as the game reads them: its outer size.
    QSize outerSize();

    bool registrarOwned_ = false;
};

// A global-menu registrar on the session bus, as KDE's or a panel's: Qt would hand a menu bar that
// may go native to it.
void DesktopTest::configureGame(HookedGame&) {
    if (registrarOwned_)
        return;
    QDBusConnection bus = QDBusConnection::connectToBus(
        xserver().environment().value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")),
        QStringLiteral("desktop-test"));
    registrarOwned_ =
        bus.isConnected() && bus.registerService(QStringLiteral("com.canonical.AppMenu.Registrar"));
}

void DesktopTest::menuBarStaysInTheWindow() {
    QVERIFY2(registrarOwned_, "the global-menu registrar could not be put on the bus");
    const auto bar = game().menuBar();
    QVERIFY2(bar, qPrintable(game().error()));
    QVERIFY(!bar->native);
    QVERIFY(bar->shown);
    const auto client = x().windowGeometry(gameWindow());
    QVERIFY2(client, qPrintable(xError()));
    QVERIFY2(liesWithin(bar->score1, *client) && liesWithin(bar->score2, *client),
             "the score items are not in the main window");
}

void DesktopTest::secondaryWindowsBelongToTheMainWindow() {
    QVERIFY2(focusWindow(gameWindow()), "the game's window did not take the focus");
    const auto bar = game().menuBar();
    QVERIFY2(bar, qPrintable(game().error()));
    // Ctrl+F1 switches xfwm4 to the first workspace: the help window is opened from the menu, by
    // clicking "Настройки" and choosing its last item.
    const QPoint settingsMenu = bar->settingsMenu.center();
    const QString openHelp = QStringLiteral("menu");
    const SecondaryWindowCase windows[] = {
        // First, while no other window covers the menu bar.
        {"menu", QRect(420, 161, 265, 81)},
        {"ctrl+i", QRect(193, 119, 172, 224)},
        {"F1", QRect(352, 122, 175, 136)},
        // Last: one second after it opens, its capture waits for keys.
        {"ctrl+k", QRect(177, 78, 122, 91)},
    };
    QList<WindowId> known{gameWindow()};
    for (const SecondaryWindowCase& window : windows) {
        const QString keys = QString::fromLatin1(window.name);
        if (keys == openHelp)
            QVERIFY2(
                x().xdotool({QStringLiteral("mousemove"), QString::number(settingsMenu.x()),
                             QString::number(settingsMenu.y()), QStringLiteral("click"),
                             QStringLiteral("1")}) &&
                    desktop().pressLikeAPerson({QStringLiteral("Up"), QStringLiteral("Return")}),
                qPrintable(desktop().error()));
        else
            QVERIFY2(desktop().pressLikeAPerson({keys}), qPrintable(desktop().error()));
        const auto opened = waitForNewGameWindow(known);
        QVERIFY2(opened, qPrintable(keys + QStringLiteral(": no window appeared")));
        QCOMPARE(placementMismatch(*opened, window.design), QString());
        known << *opened;
    }
    // The main window brought to the front keeps its windows above it.
    QVERIFY2(x().xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                          QString::number(gameWindow())}),
             qPrintable(xError()));
    for (WindowId window : known.mid(1))
        QCOMPARE(ownershipMismatch(window, gameWindow()), QString());
}

// A person drags the frame's corner and clicks the maximise button; xfwm4 keeps advertising both
// in _NET_WM_ALLOWED_ACTIONS whatever the size hints say, so what it does is what counts.
void DesktopTest::borderRefusesResizingDuringAGame() {
    QVERIFY2(dragFrameCorner(QPoint(60, 40)), qPrintable(xError()));
    QTRY_COMPARE_WITH_TIMEOUT(outerSize(), QSize(802, 538), reactionTimeoutMs);

    QVERIFY2(startNewGame(), "the game did not start");
    QVERIFY2(dragFrameCorner(QPoint(-60, -40)), qPrintable(xError()));
    // X11 window managers allow no maximise without resize: the README names this difference.
    QVERIFY2(x().requestMaximised(gameWindow(), true), qPrintable(xError()));
    QTest::qWait(refusalSettleMs);
    QCOMPARE(outerSize(), QSize(802, 538));

    // After the game the window can be maximised again.
    QVERIFY2(desktop().pressLikeAPerson({QStringLiteral("F4")}), qPrintable(desktop().error()));
    QTRY_VERIFY_WITH_TIMEOUT(game().state().value_or(GameSnapshot{}).GameStopped,
                             reactionTimeoutMs);
    QVERIFY2(x().requestMaximised(gameWindow(), true), qPrintable(xError()));
    QTRY_VERIFY_WITH_TIMEOUT(outerSize().width() > 802, reactionTimeoutMs);
}

void DesktopTest::maximisedBeforeAGameStaysSo() {
    QVERIFY2(x().requestMaximised(gameWindow(), true), qPrintable(xError()));
    QTRY_VERIFY_WITH_TIMEOUT(outerSize().width() > 742, reactionTimeoutMs);
    QVERIFY2(startNewGame(), "the game did not start");
    QVERIFY(outerSize().width() > 742);

    // Restored during the game, it takes back its size, which the border then keeps.
    QVERIFY2(x().requestMaximised(gameWindow(), false), qPrintable(xError()));
    QTRY_COMPARE_WITH_TIMEOUT(outerSize(), QSize(742, 498), reactionTimeoutMs);
    QVERIFY2(dragFrameCorner(QPoint(60, 40)), qPrintable(xError()));
    QTest::qWait(refusalSettleMs);
    QCOMPARE(outerSize(), QSize(742, 498));
}

void DesktopTest::shortGame() {
    QVERIFY2(startNewGame(), "the game did not start");
    // Player 1's up key, then player 2's down key, each held as a person holds it.
    QVERIFY2(desktop().pressLikeAPerson({QStringLiteral("a"), QStringLiteral("Down")}),
             qPrintable(desktop().error()));
    const auto state = game().state();
    QVERIFY2(state, qPrintable(game().error()));
    QVERIFY2(state->Paddle1Y < paddleStartTop && state->Paddle2Y > paddleStartTop,
             qPrintable(paddleTops()));
    QVERIFY2(waitForBallToTravel(20), "the ball stopped");

    // Paused, the picture stands still where the game has it.
    QVERIFY2(desktop().pressLikeAPerson({QStringLiteral("F3")}), qPrintable(desktop().error()));
    QVERIFY(waitUntilPaused());
    const auto paused = game().state();
    QVERIFY2(paused, qPrintable(game().error()));
    QCOMPARE(waitForLayout({QPoint(paused->BallX, paused->BallY), QPoint(0, paused->Paddle1Y),
                            QPoint(rightPaddleLeft, paused->Paddle2Y)}),
             QString());

    QVERIFY2(desktop().pressLikeAPerson({QStringLiteral("ctrl+q")}), qPrintable(desktop().error()));
    QProcess& process = game().process();
    QVERIFY2(process.waitForFinished(reactionTimeoutMs), "the game still runs after Ctrl+Q");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

bool DesktopTest::dragFrameCorner(QPoint offset) {
    const auto client = x().windowGeometry(gameWindow());
    const auto extents = x().propertyValues(gameWindow(), QStringLiteral("_NET_FRAME_EXTENTS"));
    if (!client || !extents || extents->size() != 4)
        return false;
    // In the middle of the right and bottom borders' corner.
    const QPoint corner = client->bottomRight() +
                          QPoint(1 + extents->at(1).toInt() / 2, 1 + extents->at(3).toInt() / 2);
    const QPoint end = corner + offset;
    const QPoint halfway = corner + offset / 2;
    const auto at = [](QPoint point) {
        return QStringList{QStringLiteral("mousemove"), QString::number(point.x()),
                           QString::number(point.y()), QStringLiteral("sleep"),
                           QStringLiteral("0.2")};
    };
    return x().xdotool(at(corner) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} +
                       at(halfway) + at(end) +
                       QStringList{QStringLiteral("mouseup"), QStringLiteral("1")});
}

QSize DesktopTest::outerSize() {
    const auto state = game().state();
    return state ? QSize(state->W, state->H) : QSize();
}

QTEST_GUILESS_MAIN(DesktopTest)
#include "test_e2e_desktop.moc"
