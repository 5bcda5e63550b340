// Waits are polls with a deadline: a game that starts slowly makes a test slower, not flaky.
#include "GameTestBase.h"

#include "FieldLayout.h"

#include <QTest>
#include <cstdlib>

void GameTestBase::initTestCase() {
    desktop_ = makeDesktop();
    if (const QStringList missing = desktop_->missingPrograms(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(QStringLiteral(", "))));
    QString error;
    QVERIFY2(desktop_->start(&error), qPrintable(error));
}

void GameTestBase::init() {
    game_ = std::make_unique<HookedGame>();
    configureGame(*game_);
    QProcessEnvironment environment = desktop_->gameEnvironment();
    configureEnvironment(environment);
    QString error;
    QVERIFY2(game_->start(environment, &error), qPrintable(error));
    gamePid_ = game_->process().processId();
    std::optional<QList<WindowId>> windows;
    QVERIFY2(
        QTest::qWaitFor(
            [&] {
                windows = desktop_->windowsOf(gamePid_);
                return !windows || !windows->isEmpty();
            },
            windowTimeoutMs),
        qPrintable(
            QStringLiteral("the game's main window was not shown; the game %1")
                .arg(game_->process().state() == QProcess::NotRunning
                         ? QStringLiteral("exited with status %1").arg(game_->process().exitCode())
                         : QStringLiteral("is still running"))));
    QVERIFY2(windows, qPrintable(desktop_->error()));
    QCOMPARE(windows->size(), 1);
    gameWindow_ = windows->first();
}

void GameTestBase::cleanup() {
    game_.reset();
    // The next game's window comes alone, as a tiling desktop would otherwise share the screen.
    QVERIFY2(waitUntilNoWindowsOf(gamePid_), "the game's windows stayed after it ended");
}

void GameTestBase::cleanupTestCase() {
    game_.reset();
    if (desktop_)
        desktop_->stop();
}

bool GameTestBase::startNewGame() {
    return focusWindow(gameWindow_) && desktop_->tapKeys({QStringLiteral("F2")}) &&
           game_->waitUntilPlaying(reactionTimeoutMs);
}

bool GameTestBase::startPausedGame(int timeoutMs) {
    return focusWindow(gameWindow_) &&
           desktop_->tapKeys({QStringLiteral("F2"), QStringLiteral("F3")}) &&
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

bool GameTestBase::holdKeys(const QStringList& keys, int milliseconds,
                            const std::function<bool()>& until) {
    QProcess holding;
    desktop_->startHolding(holding, keys, milliseconds);
    const bool seen = !until || QTest::qWaitFor(until, milliseconds + reactionTimeoutMs);
    return holding.waitForFinished(milliseconds + reactionTimeoutMs) &&
           holding.exitStatus() == QProcess::NormalExit && holding.exitCode() == 0 && seen;
}

QString GameTestBase::fieldMismatch(const std::optional<SpriteLayout>& layout) {
    const auto state = game_->state();
    if (!state)
        return game_->error();
    const auto field = desktop_->fieldOnScreen(gameWindow_, state->field);
    const auto screenshot = desktop_->screenshot();
    if (!field || !screenshot)
        return desktop_->error();
    const SpriteLayout stateLayout{
        QPoint(state->BallX, state->BallY), QPoint(0, state->Paddle1Y),
        QPoint(rightPaddleLeftIn(state->field.width()), state->Paddle2Y)};
    return layoutMismatch(*screenshot, *field, layout.value_or(stateLayout));
}

QString GameTestBase::waitForFieldToMatch(const std::optional<SpriteLayout>& layout) {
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

QString GameTestBase::waitForLayout(const SpriteLayout& layout) {
    return waitForFieldToMatch(layout);
}

QString GameTestBase::waitForLayoutOfState() {
    return waitForFieldToMatch(std::nullopt);
}

std::optional<WindowId> GameTestBase::waitForOtherGameWindow() {
    return waitForNewGameWindow({gameWindow_});
}

std::optional<WindowId> GameTestBase::waitForNewGameWindow(const QList<WindowId>& known) {
    std::optional<WindowId> found;
    // A window that never comes leaves the answer empty.
    (void)QTest::qWaitFor(
        [&] {
            const auto windows = desktop_->windowsOf(gamePid_);
            for (WindowId window : windows.value_or(QList<WindowId>()))
                if (!known.contains(window))
                    found = window;
            return found.has_value();
        },
        windowTimeoutMs);
    return found;
}

bool GameTestBase::waitUntilNoWindowsOf(qint64 pid) {
    return QTest::qWaitFor(
        [&] {
            const auto windows = desktop_->windowsOf(pid);
            return windows && windows->isEmpty();
        },
        windowTimeoutMs);
}

bool GameTestBase::waitForWindowToGo(WindowId window) {
    return QTest::qWaitFor(
        [&] {
            const auto windows = desktop_->windowsOf(gamePid_);
            return windows && !windows->contains(window);
        },
        windowTimeoutMs);
}
