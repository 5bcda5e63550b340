// Waits are polls with a deadline: a game that starts slowly makes a test slower, not flaky.
#include "GameTestBase.h"

#include <QTest>

namespace {
constexpr int windowTimeoutMs = 10000;
constexpr int paintTimeoutMs = 3000;
} // namespace

void GameTestBase::initTestCase() {
    if (const QStringList missing = XClient::missingPrograms(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(QStringLiteral(", "))));
    QString error;
    QVERIFY2(xserver_.start(&error), qPrintable(error));
    x_ = std::make_unique<XClient>(xserver_.environment());
}

void GameTestBase::init() {
    game_ = std::make_unique<HookedGame>();
    QString error;
    QVERIFY2(game_->start(xserver_.environment(), &error), qPrintable(error));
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
    std::optional<WindowId> other;
    // A window that never comes leaves the answer empty.
    (void)QTest::qWaitFor(
        [&] {
            const auto windows = x_->visibleWindowsOf(game_->process().processId());
            for (WindowId window : windows.value_or(QList<WindowId>()))
                if (window != gameWindow_)
                    other = window;
            return other.has_value();
        },
        windowTimeoutMs);
    return other;
}
