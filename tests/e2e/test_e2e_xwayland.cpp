// The game on X11 through sway's XWayland: the paddle keys count only while an X window has the
// focus, not a Wayland one, and the game says so.
#include "GameTestBase.h"
#include "SwayDesktop.h"

#include <QTest>

namespace {

// Long enough for a held key to move its paddle away from where it started.
constexpr int holdMs = 1500;
// A, the left paddle's up key by default.
constexpr int scanCodeA = 30;

} // namespace

class XWaylandTest : public GameTestBase {
    Q_OBJECT

private slots:
    void keysCountWhileAnXWindowHasTheFocus();
    void notWhileAWaylandWindowHasIt();

private:
    std::unique_ptr<Desktop> makeDesktop() override {
        auto desktop = std::make_unique<SwayDesktop>(SwayDesktop::GamePlatform::XWayland);
        sway_ = desktop.get();
        return desktop;
    }

    SwayDesktop* sway_ = nullptr;
};

void XWaylandTest::keysCountWhileAnXWindowHasTheFocus() {
    QCOMPARE(game().noticeShown(), std::optional<bool>(true));
    QVERIFY2(startNewGame(), "F2 did not start a game");
    const auto start = game().state();
    QVERIFY2(start, qPrintable(game().error()));
    // The X key map sees the key while the game's X window has the focus.
    QVERIFY2(holdKeys({QStringLiteral("a")}, holdMs,
                      [&] {
                          const auto now = game().state();
                          return game().keyHeld(scanCodeA) == true && now &&
                                 now->Paddle1Y < start->Paddle1Y;
                      }),
             qPrintable(QStringLiteral("the left paddle did not move: ") + paddleTops()));
}

void XWaylandTest::notWhileAWaylandWindowHasIt() {
    QVERIFY2(startNewGame(), "F2 did not start a game");
    // Another game, on Qt's wayland platform, takes the focus, as a newly shown window does.
    HookedGame other;
    QString error;
    QVERIFY2(other.start(sway_->compositor().waylandEnvironment(), &error), qPrintable(error));
    const qint64 otherPid = other.process().processId();
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const auto windows = desktop().windowsOf(otherPid);
                     return windows && windows->size() == 1 &&
                            desktop().focusedWindow() == windows->first();
                 },
                 windowTimeoutMs),
             "the other game's window did not take the focus");
    // The other game reads its keys only while it plays.
    QVERIFY2(desktop().tapKeys({QStringLiteral("F2")}), qPrintable(desktop().error()));
    QVERIFY2(other.waitUntilPlaying(reactionTimeoutMs), "the other game did not start");
    bool xSawIt = false;
    QVERIFY2(holdKeys({QStringLiteral("a")}, holdMs,
                      [&] {
                          xSawIt = xSawIt || game().keyHeld(scanCodeA) == true;
                          return other.keyHeld(scanCodeA) == true;
                      }),
             "the other game did not see A");
    QVERIFY2(!xSawIt, "the X key map saw A while a Wayland window had the focus");
    other.stop();
    QVERIFY2(waitUntilNoWindowsOf(otherPid), "the other game's window stayed after it ended");
}

QTEST_GUILESS_MAIN(XWaylandTest)
#include "test_e2e_xwayland.moc"
