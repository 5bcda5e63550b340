// The main window: menu, shortcuts from every window, presentation, border style, exit.
#include "GameFixture.h"
#include "PlayField.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Drives the game's main window through a GameFixture that each test builds afresh, so no state
// passes from one test to the next. Input goes in as key presses, menu triggers or direct handler
// calls. A command such as New or Pause waits for the game to take it, so the tests check
// commandsApplied() before they read the game state, the timers or the menu. Positions reach the
// play field separately, through T4Timer() or the running game's ticks. The helpers below compare
// a menu with an expected list and record what a widget repaints.
struct MenuEntry {
    const char* caption;
    QKeySequence shortcut;
};

// A failed check here returns from this helper only: the test is marked as failed, but the calling
// slot goes on with its next line.
void compareMenu(const QMenu* menu, const std::vector<MenuEntry>& expected) {
    const QList<QAction*> actions = menu->actions();
    // Comes first because the loop indexes actions by the length of the expected list; a shorter
    // menu would be read past its end.
    QCOMPARE(actions.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QAction* action = actions[static_cast<qsizetype>(i)];
        // Wrapped in QByteArray so that the characters are compared, not the pointers. A caption
        // of "-" stands for a separator, whose text and shortcut are not looked at.
        if (QByteArray(expected[i].caption) == "-") {
            QVERIFY(action->isSeparator());
            continue;
        }
        QCOMPARE(action->text(), QString::fromUtf8(expected[i].caption));
        QCOMPARE(action->shortcut(), expected[i].shortcut);
        // With the application context a shortcut works from any active window of the program;
        // gameShortcutsFromEveryWindow depends on it.
        QCOMPARE(action->shortcutContext(), Qt::ApplicationShortcut);
        QVERIFY(action->isEnabled() && action->isVisible());
    }
}

// Records the region of each paint of a widget.
class PaintSpy : public QObject {
public:
    // The widget must exist already. Qt drops the filter when the spy is destroyed, so a spy
    // declared after the fixture goes away cleanly before it.
    explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
    // The union of all regions painted since the last reset. Both fields are public because the
    // test clears them itself between steps.
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        // False passes the event on, so the widget still paints as usual while it is watched.
        return false;
    }
};

} // namespace

// QtTest runs each private slot as a test, in order of declaration. A slot ending in _data fills
// the table of rows for the slot of the same name without that ending, which then runs once per
// row.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void windowAtStart() {
        GameFixture f;
        // Read before the window is shown and events run: with no game running T4 soon switches
        // itself off, as presentationRestsWhileNoGameRuns checks.
        QVERIFY(f.form1.T4.enabled());
        f.form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form1));
        QCOMPARE(f.form1.windowTitle(), QStringLiteral("Мячебой"));
        QCOMPARE(f.form1.field().size(), QSize(734, 444));
        // The outer size counts the frame and the menu as well as the field: 742 is 734 + 8, and
        // 498 is 444 + 54.
        QCOMPARE(f.form1.outerWidth(), 742);
        QCOMPARE(f.form1.outerHeight(), 498);
        QCOMPARE(f.form1.field().color(), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(f.form1.borderStyle(), BorderStyle::Sizeable);
        QVERIFY(f.gameState().GameStopped);
        QVERIFY(!f.schedule().timerEnabled(GameTimer::T1) &&
                !f.schedule().timerEnabled(GameTimer::T2) &&
                !f.schedule().timerEnabled(GameTimer::T3));
        // The intervals are set even though these three timers are off, so they can be checked
        // without starting a game.
        QCOMPARE(f.schedule().timerInterval(GameTimer::T1), 1u);
        QCOMPARE(f.schedule().timerInterval(GameTimer::T2), 25u);
        QCOMPARE(f.schedule().timerInterval(GameTimer::T3), 25u);
        QCOMPARE(f.form1.T4.interval(), 20u);
        for (QWidget* other :
             {static_cast<QWidget*>(&f.windows.Form3), static_cast<QWidget*>(&f.windows.Form4),
              static_cast<QWidget*>(&f.windows.Form5), static_cast<QWidget*>(&f.windows.Form6)})
            QVERIFY(!other->isVisible());
        // Centred on the desktop by its outer size.
        const QRect desktop = f.form1.screen()->geometry();
        // On a desktop of 1920 by 1080 this gives (1920 - 742) / 2 = 589 and (1080 - 498) / 2 =
        // 291.
        QCOMPARE(f.form1.pos(), QPoint((desktop.width() - 742) / 2, (desktop.height() - 498) / 2));
    }

    void menuStructure() {
        GameFixture f;
        const MainMenu& menu = f.form1.MainMenu1;
        const QList<QAction*> bar = f.form1.menuBar()->actions();
        QCOMPARE(bar.size(), 4);
        QCOMPARE(bar[0]->menu(), menu.N1);
        QCOMPARE(bar[0]->text(), QStringLiteral("Игра"));
        QCOMPARE(bar[1]->menu(), menu.N6);
        QCOMPARE(bar[1]->text(), QStringLiteral("Настройки"));
        QCOMPARE(bar[2], menu.N13);
        QCOMPARE(bar[3], menu.N14);
        QCOMPARE(menu.N13->text(), QStringLiteral("1 игрок"));
        QCOMPARE(menu.N14->text(), QStringLiteral("2 игрок"));
        // The last two entries of the bar are plain actions that open no submenu.
        QVERIFY(!menu.N13->menu() && !menu.N14->menu());
        compareMenu(menu.N1, {{"Новая", Qt::Key_F2},
                              {"Пауза", Qt::Key_F3},
                              {"Закончить", Qt::Key_F4},
                              {"-", {}},
                              {"Выход", Qt::CTRL | Qt::Key_Q}});
        compareMenu(menu.N6, {{"Клавиатуры", Qt::CTRL | Qt::Key_K},
                              {"Игры", Qt::CTRL | Qt::Key_I},
                              {"-", {}},
                              {"Состояние управления игроков", Qt::Key_F1},
                              {"Справка об ИИ", Qt::CTRL | Qt::Key_F1}});
        QVERIFY(menu.N3->isCheckable());
    }

    // F2, F3 and F4 reach the game whichever window of the game has the focus.
    void gameShortcutsFromEveryWindow_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("main window") << 1;
        QTest::newRow("key binding window") << 3;
        QTest::newRow("settings dialog") << 4;
        QTest::newRow("control-state window") << 5;
        QTest::newRow("help window") << 6;
    }
    void gameShortcutsFromEveryWindow() {
        QFETCH(int, window);
        GameFixture f;
        f.form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form1));
        QWidget* focused = &f.form1;
        switch (window) {
        case 3:
            focused = &f.windows.Form3;
            break;
        case 4:
            focused = &f.windows.Form4;
            break;
        case 5:
            focused = &f.windows.Form5;
            break;
        case 6:
            focused = &f.windows.Form6;
            break;
        // Row 1 lands here and keeps the main window as the target.
        default:
            break;
        }
        focused->show();
        focused->activateWindow();
        // Qt matches shortcuts against the active window, so a key sent before the activation
        // arrives could be lost.
        QVERIFY(QTest::qWaitForWindowActive(focused));

        // The four presses make one cycle: start, pause, resume, end. Each depends on the state
        // the one before it left, so their order matters.
        QTest::keyClick(focused, Qt::Key_F2);
        QVERIFY(f.commandsApplied());
        QVERIFY(!f.gameState().GameStopped);
        QVERIFY(f.schedule().timerEnabled(GameTimer::T1));
        QTest::keyClick(focused, Qt::Key_F3);
        QVERIFY(f.commandsApplied());
        // Pause stops T1 just as the end of the game does; the check mark on N3 is what tells the
        // two apart in the menu.
        QVERIFY(!f.schedule().timerEnabled(GameTimer::T1));
        QVERIFY(f.form1.MainMenu1.N3->isChecked());
        QTest::keyClick(focused, Qt::Key_F3);
        QVERIFY(f.commandsApplied());
        QVERIFY(f.schedule().timerEnabled(GameTimer::T1));
        QVERIFY(!f.form1.MainMenu1.N3->isChecked());
        QTest::keyClick(focused, Qt::Key_F4);
        QVERIFY(f.commandsApplied());
        QVERIFY(f.gameState().GameStopped);
        QVERIFY(!f.schedule().timerEnabled(GameTimer::T1));
    }

    // N3 is checkable, so Qt flips its mark on every trigger by itself. The window has to set the
    // mark again from the game's state, or a Pause chosen with no game running would leave it
    // checked.
    void pauseMarkFollowsTheGameNotTheClick() {
        GameFixture f;
        // Stopped: choosing Pause changes nothing, not even the check mark.
        f.form1.MainMenu1.N3->trigger();
        QVERIFY(f.commandsApplied());
        QVERIFY(!f.form1.MainMenu1.N3->isChecked());
        QVERIFY(!f.schedule().timerEnabled(GameTimer::T1));
        f.form1.MainMenu1.N2->trigger();
        QVERIFY(f.commandsApplied());
        f.form1.MainMenu1.N3->trigger();
        QVERIFY(f.commandsApplied());
        QVERIFY(f.form1.MainMenu1.N3->isChecked());
        // New during a pause starts a running game, so the mark must go without a second Pause.
        f.form1.MainMenu1.N2->trigger();
        QVERIFY(f.commandsApplied());
        QVERIFY(!f.form1.MainMenu1.N3->isChecked());
    }

    void settingsShortcutsShowTheirWindows_data() {
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<int>("window");
        QTest::newRow("Ctrl+K") << QKeySequence(Qt::CTRL | Qt::Key_K) << 3;
        QTest::newRow("Ctrl+I") << QKeySequence(Qt::CTRL | Qt::Key_I) << 4;
        QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << 5;
        QTest::newRow("Ctrl+F1") << QKeySequence(Qt::CTRL | Qt::Key_F1) << 6;
    }
    void settingsShortcutsShowTheirWindows() {
        QFETCH(QKeySequence, shortcut);
        QFETCH(int, window);
        GameFixture f;
        f.form1.show();
        f.form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form1));
        QTest::keySequence(&f.form1, shortcut);
        QWidget* shown[] = {&f.windows.Form3, &f.windows.Form4, &f.windows.Form5, &f.windows.Form6};
        // Index 0 is Form3, hence the offset of 3. For window 5 only i = 2 may be visible; the
        // other three must stay hidden.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(shown[i]->isVisible(), i + 3 == window);
        // Timer1 belongs to the key binding window and must run only in the row that opens that
        // window.
        QCOMPARE(f.windows.Form3.Timer1.enabled(), window == 3);
    }

    // Calls T4Timer() directly, and no events run before the first call, so the design places can
    // still be seen.
    void presentationTickCopiesPositions() {
        GameFixture f;
        PlayField& field = f.form1.field();
        // Design places until the first tick.
        QCOMPARE(field.m().rect(), QRect(343, 213, 17, 17));
        QCOMPARE(field.p1().rect(), QRect(0, 199, 17, 41));
        QCOMPARE(field.p2().rect(), QRect(716, 196, 17, 41));
        f.form1.T4Timer();
        QCOMPARE(field.m().rect().topLeft(), QPoint(0, 0));
        QCOMPARE(field.p1().rect().topLeft(), QPoint(0, 0));
        // Only the row of the right paddle comes from the game, here 0 before the first game; its
        // column stays at 716.
        QCOMPARE(field.p2().rect().topLeft(), QPoint(716, 0));

        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        f.form1.T4Timer();
        // The column is half of the outer width less the ball: (742 - 17) / 2 = 362, rounded down.
        QCOMPARE(field.m().rect().topLeft(), QPoint(362, 219));
        QCOMPARE(field.p1().rect().topLeft(), QPoint(0, 201));
        QCOMPARE(field.p2().rect().topLeft(), QPoint(716, 201));
    }

    void presentationTimerRunsByItself() {
        GameFixture f;
        f.setPlay([](MatchSnapshot& snapshot) {
            snapshot.game.BallX = 100;
            snapshot.game.BallY = 50;
            snapshot.game.Paddle2Y = 77;
        });
        // The waiting macro runs the event loop, which lets T4 fire. One tick copies all the
        // positions, so the paddle below needs no wait of its own.
        QTRY_COMPARE(f.form1.field().m().rect().topLeft(), QPoint(100, 50));
        QCOMPARE(f.form1.field().p2().rect().top(), 77);
    }

    // Stopped or paused, nothing moves: the presentation shows the last positions, then rests
    // until the game runs again or the window is resized.
    void presentationRestsWhileNoGameRuns() {
        GameFixture f;
        f.form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form1));
        QTRY_VERIFY(!f.form1.T4.enabled());
        QCOMPARE(f.form1.field().p2().rect().topLeft(), QPoint(716, 0));

        // While the game runs, its ticks draw the field every 20 ms of them, and T4 rests.
        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        // 362 is the ball's starting column. Once it has left it while T4 is off, the game's own
        // ticks must have drawn it.
        QTRY_VERIFY(f.form1.field().m().rect().left() != 362);
        QVERIFY(!f.form1.T4.enabled());
        f.form1.N3Click();
        QVERIFY(f.commandsApplied());
        // Taken after the pause has been applied, when the ball no longer moves, so it can be
        // compared with the field later.
        const QPoint pausedAt(f.gameState().BallX, f.gameState().BallY);
        QTRY_VERIFY(!f.form1.T4.enabled());
        QCOMPARE(f.form1.field().m().rect().topLeft(), pausedAt);

        f.form1.N3Click();
        QVERIFY(f.commandsApplied());
        QTRY_VERIFY(f.form1.field().m().rect().topLeft() != pausedAt);

        // A resize after the game lays the ball out anew; the presentation puts it back where the
        // game left it.
        f.form1.N9Click();
        QVERIFY(f.commandsApplied());
        const QPoint endedAt(f.gameState().BallX, f.gameState().BallY);
        QTRY_VERIFY(!f.form1.T4.enabled());
        f.form1.resize(f.form1.size() + QSize(200, 0));
        // The field takes up the whole of the added width: 734 + 200 = 934.
        QTRY_COMPARE(f.form1.field().width(), 934);
        QTRY_VERIFY(!f.form1.T4.enabled());
        QCOMPARE(f.form1.field().m().rect().topLeft(), endedAt);
    }

    void onlyMovedSpritesRepaint() {
        GameFixture f;
        f.form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form1));
        // No game runs: only this test moves the ball.
        f.setPlay([](MatchSnapshot& snapshot) {
            snapshot.game.BallX = 362;
            snapshot.game.BallY = 219;
        });
        // Brings the field to the known position first, so that the spy sees only the move made
        // later.
        f.form1.T4Timer();
        PaintSpy spy(&f.form1.field());
        QTest::qWait(100); // let earlier paints settle
        spy.painted = QRegion();
        spy.paints = 0;

        f.setPlay([](MatchSnapshot& snapshot) { snapshot.game.BallX += 3; });
        f.form1.T4Timer();
        // A repaint is only scheduled by the tick and arrives when the event loop runs, hence the
        // wait.
        QTRY_VERIFY(spy.paints > 0);
        // The two places overlap: together they cover columns 362 to 381, 20 wide and 17 high.
        const QRect ballArea = QRect(362, 219, 17, 17).united(QRect(365, 219, 17, 17));
        // Containment, not equality: repainting less than the whole area is fine, while one pixel
        // outside it fails.
        QVERIFY2(ballArea.contains(spy.painted.boundingRect()),
                 "repainted more than the ball's old and new places");

        // Nothing moved: nothing is repainted.
        QTest::qWait(60);
        spy.paints = 0;
        f.form1.T4Timer();
        QTest::qWait(60);
        QCOMPARE(spy.paints, 0);
    }

    void rightPaddleKeepsItsFractionOfTheWidth() {
        GameFixture f;
        PlayField& field = f.form1.field();
        f.form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form1));
        f.form1.T4Timer();
        f.form1.resize(f.form1.width() + 734, f.form1.height());
        QTRY_COMPARE(field.width(), 1468);
        QCOMPARE(field.p2().rect().left(), 1440);
        QCOMPARE(field.p1().rect().left(), 0);
        f.form1.resize(f.form1.width() - 734, f.form1.height());
        QTRY_COMPARE(field.width(), 734);
        // Shrinking back must give exactly 716 again, so rounding may not build up over repeated
        // resizes.
        QCOMPARE(field.p2().rect().left(), 716);
    }

    void focusOnlyKeysNoticeStandsUntilTheFirstGame() {
        GameFixture f;
        QVERIFY(f.form1.field().notice().isEmpty());
        f.form1.showFocusOnlyKeysNotice();
        QVERIFY(!f.form1.field().notice().isEmpty());
        // Pause with no game running starts nothing, so the notice has to stay.
        f.form1.N3Click();
        QVERIFY(f.commandsApplied());
        QVERIFY(!f.form1.field().notice().isEmpty());
        f.form1.MainMenu1.N2->trigger();
        QVERIFY(f.commandsApplied());
        QVERIFY(f.form1.field().notice().isEmpty());
    }

    void mouseOverSpritesDoesNotReachTheField() {
        GameFixture f;
        PlayField& field = f.form1.field();
        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        f.form1.T4Timer(); // ball at (362, 219), paddles at row 201
        std::vector<int> seen;
        field.setMouseMoveHandler([&seen](int y) { seen.push_back(y); });
        auto moveTo = [&field](QPoint at) {
            // Sent straight to the field without moving the real pointer. sendEvent returns after
            // delivery, so the list is up to date after each call.
            QMouseEvent move(QEvent::MouseMove, at, field.mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&field, &move);
        };
        moveTo({362, 219}); // the ball's white corner
        // The ball's last pixel: 362 + 17 - 1 = 378 and 219 + 17 - 1 = 235. The whole rectangle
        // counts as the ball, its corners included.
        moveTo({378, 235}); // its opposite corner
        moveTo({0, 201});   // left paddle's corner
        // The paddle is 41 high, so its last row is 201 + 41 - 1 = 241; column 725 lies within its
        // 716 to 732.
        moveTo({725, 241}); // right paddle's lowest row
        QVERIFY(seen.empty());
        // One column left of the ball is field again. The handler is given the row only, so 219 is
        // recorded.
        moveTo({361, 219});
        moveTo({300, 5});
        QCOMPARE(seen, (std::vector<int>{219, 5}));
    }

    void borderFixedWhilePlayingSizeableAfterEnd() {
        GameFixture f;
        f.form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form1));
        const QSize start = f.form1.size();
        // A fixed window is one whose minimum and maximum sizes are equal; before a game they must
        // differ.
        QVERIFY(f.form1.minimumSize() != f.form1.maximumSize());
        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        QCOMPARE(f.form1.borderStyle(), BorderStyle::Single);
        QCOMPARE(f.form1.minimumSize(), start);
        QCOMPARE(f.form1.maximumSize(), start);
        f.form1.N3Click();
        QVERIFY(f.commandsApplied());
        QCOMPARE(f.form1.maximumSize(), start);
        f.form1.N9Click();
        QVERIFY(f.commandsApplied());
        QCOMPARE(f.form1.borderStyle(), BorderStyle::Sizeable);
        // Any huge maximum will do: it shows that the limit set for the game has been lifted.
        QVERIFY(f.form1.maximumSize().width() > 10000);
        f.form1.resize(start + QSize(100, 50));
        QTRY_COMPARE(f.form1.outerWidth(), 842);
        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        // A new game centres the ball on the present outer width, not the one at start: (842 - 17)
        // / 2 = 412.
        QCOMPARE(f.gameState().BallX, (842 - 17) / 2);
    }

    void maximiseDuringAGame() {
        GameFixture f;
        f.form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form1));
        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        f.form1.showMaximized();
        // The sizes are fixed during a game, yet maximising must still get past them.
        QTRY_VERIFY(f.form1.outerWidth() > 742);
        QCOMPARE(f.form1.borderStyle(), BorderStyle::Single);
        f.form1.showNormal();
        QTRY_COMPARE(f.form1.outerWidth(), 742);
        // Waited for because the limits are fixed again only once the restored size has arrived.
        QTRY_COMPARE(f.form1.maximumSize(), f.form1.size());
    }

    // A window manager that announces a restore before it resizes the window holds the window to
    // whatever size hints it reads meanwhile: until the restored size arrives, none are fixed.
    void restoredDuringAGameAwaitsItsSize() {
        GameFixture f;
        f.form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form1));
        const QSize normal = f.form1.size();
        f.form1.showMaximized();
        QTRY_VERIFY(f.form1.size() != normal);
        const QSize maximised = f.form1.size();
        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        // A game begun in a maximised window sets no limits, as they would hold the window at the
        // maximised size.
        QCOMPARE(f.form1.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

        f.form1.showNormal();
        // Checked without running events: the restore has been asked for, but the old size still
        // stands. This is the moment when no limits may be set.
        QCOMPARE(f.form1.size(), maximised);
        QCOMPARE(f.form1.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QTRY_COMPARE(f.form1.size(), normal);
        QCOMPARE(f.form1.minimumSize(), normal);
        QCOMPARE(f.form1.maximumSize(), normal);
    }

    void exitEndsTheLoopWithoutClosingOtherWindows() {
        GameFixture f;
        f.form1.show();
        f.windows.Form4.showWindow();
        f.windows.Form5.showWindow();
        f.windows.Form6.showWindow();
        // Queued so that it runs inside exec(); asking to quit before the loop starts would have
        // no effect and exec() would not return.
        QTimer::singleShot(0, &f.form1, [&f] { f.form1.N5Click(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!f.form1.isVisible());
        // Owned by the main window, they are neither hidden nor closed with it: the control-state
        // window's close handler, which clears its lines, did not run.
        QVERIFY(f.windows.Form4.isVisible());
        QVERIFY(f.windows.Form5.isVisible());
        QVERIFY(!f.windows.Form5.M->toPlainText().isEmpty());
        QVERIFY(f.windows.Form6.isVisible());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
