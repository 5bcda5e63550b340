// Waits are polls with a deadline: a game that starts slowly makes a test slower, not flaky.
#include "GameTestBase.h"

#include "OtherWindow.h"

#include <QStandardPaths>
#include <QTest>
#include <cstdlib>

namespace {
const QString otherProgramName = QStringLiteral("e2e-other-program");
} // namespace

void GameTestBase::initTestCase() {
    QStringList missing = XClient::missingPrograms();
    for (const QString& program : WindowManager::programs(windowManager()))
        if (QStandardPaths::findExecutable(program).isEmpty())
            missing << program;
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(QStringLiteral(", "))));
    QString error;
    QVERIFY2(xserver_.start(&error, windowManager(), serverArguments()), qPrintable(error));
    x_ = std::make_unique<XClient>(xserver_.environment());
}

void GameTestBase::init() {
    game_ = std::make_unique<HookedGame>();
    configureGame(*game_);
    QProcessEnvironment environment = xserver_.environment();
    configureEnvironment(environment);
    QString error;
    QVERIFY2(game_->start(environment, &error), qPrintable(error));
    std::optional<QList<WindowId>> windows;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     windows = x_->visibleWindowsOf(game_->process().processId());
                     return !windows || !windows->isEmpty();
                 },
                 windowTimeoutMs),
             "the game's main window was not mapped");
    QVERIFY2(windows, qPrintable(xError()));
    QCOMPARE(windows->size(), 1);
    gameWindow_ = windows->first();
}

void GameTestBase::cleanup() {
    game_.reset();
}

void GameTestBase::cleanupTestCase() {
    game_.reset();
    xserver_.stop();
}

bool GameTestBase::focusWindow(WindowId window) {
    if (!x_->xdotool(
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window)}))
        return false;
    return x_->focusedWindow() == window;
}

bool GameTestBase::startNewGame() {
    if (!focusWindow(gameWindow_) || !x_->xdotool({QStringLiteral("key"), QStringLiteral("F2")}))
        return false;
    return game_->waitUntilPlaying(reactionTimeoutMs);
}

bool GameTestBase::startPausedGame(int timeoutMs) {
    return focusWindow(gameWindow_) &&
           x_->xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0"),
                        QStringLiteral("F2"), QStringLiteral("F3")}) &&
           waitUntilPaused(timeoutMs);
}

bool GameTestBase::waitUntilPaused(int timeoutMs) {
    return QTest::qWaitFor(
        [this] {
            return game_->timers() == TimerSnapshot{false, false, false, true};
        },
        timeoutMs);
}

QString GameTestBase::paddleTops() {
    return game_->paddleTops();
}

bool GameTestBase::keyCaptureRunning() {
    const auto capture = game_->capture();
    return capture && capture->windowShown && !capture->waitingToStart;
}

bool GameTestBase::waitForBallToTravel(int distance) {
    const auto start = game_->state();
    if (!start)
        return false;
    return QTest::qWaitFor(
        [&] {
            const auto now = game_->state();
            return now &&
                   std::abs(now->BallX - start->BallX) + std::abs(now->BallY - start->BallY) >=
                       distance;
        },
        reactionTimeoutMs);
}

QString GameTestBase::fieldMismatch(const SpriteLayout& layout) {
    const auto state = game_->state();
    if (!state)
        return game_->error();
    const auto screenshot = x_->screenshot();
    if (!screenshot)
        return xError();
    return layoutMismatch(*screenshot, state->field, layout);
}

QString GameTestBase::waitForLayout(const SpriteLayout& layout) {
    QString mismatch;
    // A screenshot takes a good part of a second: the deadline counts time, not attempts.
    (void)QTest::qWaitFor(
        [&] {
            mismatch = fieldMismatch(layout);
            return mismatch.isEmpty();
        },
        paintTimeoutMs);
    return mismatch;
}

std::optional<WindowId> GameTestBase::waitForOtherGameWindow() {
    return waitForNewGameWindow({gameWindow_});
}

std::optional<WindowId> GameTestBase::waitForNewGameWindow(const QList<WindowId>& known) {
    std::optional<WindowId> found;
    // A window that never comes leaves the answer empty.
    (void)QTest::qWaitFor(
        [&] {
            const auto windows = x_->visibleWindowsOf(game_->process().processId());
            for (WindowId window : windows.value_or(QList<WindowId>()))
                if (!known.contains(window))
                    found = window;
            return found.has_value();
        },
        windowTimeoutMs);
    return found;
}

bool GameTestBase::waitForWindowToGo(WindowId window) {
    return QTest::qWaitFor(
        [&] {
            const auto windows = x_->visibleWindowsOf(game_->process().processId());
            return windows && !windows->contains(window);
        },
        windowTimeoutMs);
}

QString GameTestBase::placementMismatch(WindowId window, const QRect& design) {
    const auto client = x_->windowGeometry(window);
    const auto frame = x_->framePosition(window);
    if (!client || !frame)
        return xError();
    if (*frame == design.topLeft() && client->size() == design.size())
        return {};
    return QStringLiteral("frame at %1,%2 and client area %3 x %4, not frame at %5,%6 and %7 x %8")
        .arg(frame->x())
        .arg(frame->y())
        .arg(client->width())
        .arg(client->height())
        .arg(design.x())
        .arg(design.y())
        .arg(design.width())
        .arg(design.height());
}

QString GameTestBase::ownershipMismatch(WindowId window, WindowId owner) {
    const auto transientFor = x_->propertyValues(window, QStringLiteral("WM_TRANSIENT_FOR"));
    const auto type = x_->propertyValues(window, QStringLiteral("_NET_WM_WINDOW_TYPE"));
    const auto stacking = x_->propertyValues(0, QStringLiteral("_NET_CLIENT_LIST_STACKING"));
    if (!transientFor || !type || !stacking)
        return xError();
    const auto id = [](const QString& value) { return value.toUInt(nullptr, 0); };
    QList<WindowId> bottomToTop;
    for (const QString& value : *stacking)
        bottomToTop << id(value);
    QStringList wrong;
    if (transientFor->size() != 1 || id(transientFor->first()) != owner)
        wrong << QStringLiteral("transient for %1").arg(transientFor->join(QStringLiteral(", ")));
    // Taskbars leave out a dialog that is transient for a window they show.
    if (type->value(0) != QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"))
        wrong << QStringLiteral("type %1").arg(type->join(QStringLiteral(", ")));
    if (bottomToTop.indexOf(window) < bottomToTop.indexOf(owner))
        wrong << QStringLiteral("stacked below its owner");
    return wrong.join(QStringLiteral("; "));
}

std::optional<WindowId> GameTestBase::startOtherProgram(QProcess& process) {
    return startOtherWindow(*x_, xserver_.environment(), process, otherProgramName);
}
