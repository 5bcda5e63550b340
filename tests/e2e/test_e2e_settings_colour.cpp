// The settings dialog's colour dialog as a person meets it under openbox and under xfwm4: opened
// with the mouse or the keyboard, it stands over the settings dialog and belongs to it; closed,
// cancelled or confirmed, it leaves the keyboard focus with the settings dialog.
#include "X11GameTest.h"

#include <QTest>
#include <algorithm>
#include <cstdlib>

namespace {

// The test's X server has one screen of this size, no panel taking any of it.
constexpr QRect screen(0, 0, 1280, 1024);
// Controls in the settings dialog's client area.
constexpr QRect colourButton(128, 24, 41, 25);
// Qt sizes a window's frame before it is mapped from the frames of windows already on the screen,
// and the two window managers draw frames a few pixels apart: a centre this close is centred.
constexpr int centringTolerance = 8;

// How a person opens the colour dialog from the settings dialog, and how they close it.
enum class Opening { Click, TabAndSpace };

// Where a dialog of `size` stands when centred on `owner`, as far as the screen lets it.
QRect centredOn(const QRect& owner, QSize size) {
    QRect centred(QPoint(), size);
    centred.moveCenter(owner.center());
    centred.moveLeft(std::clamp(centred.left(), screen.left(), screen.right() + 1 - size.width()));
    centred.moveTop(std::clamp(centred.top(), screen.top(), screen.bottom() + 1 - size.height()));
    return centred;
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString windowName(WindowId window) {
    return QStringLiteral("0x%1").arg(window, 0, 16);
}

} // namespace

class SettingsColourTest : public X11GameTest {
    Q_OBJECT

private slots:
    void colourDialogOverSettings_data();
    void colourDialogOverSettings();

private:
    // Empty if the colour dialog's frame is centred on the settings dialog's as far as the screen
    // allows; otherwise both frames and where the colour dialog's belongs.
    QString centringMismatch(WindowId colour, WindowId settings);
    // Empty if `window` has the X input focus and is the window manager's active window;
    // otherwise which windows have them.
    QString focusMismatch(WindowId window);
};

void SettingsColourTest::colourDialogOverSettings_data() {
    QTest::addColumn<Opening>("opening");
    QTest::addColumn<QString>("closingKey");
    QTest::newRow("clicked, cancelled with Escape") << Opening::Click << QStringLiteral("Escape");
    QTest::newRow("tabbed to, cancelled with Escape")
        << Opening::TabAndSpace << QStringLiteral("Escape");
    QTest::newRow("clicked, confirmed with Return") << Opening::Click << QStringLiteral("Return");
}

void SettingsColourTest::colourDialogOverSettings() {
    QFETCH(Opening, opening);
    QFETCH(QString, closingKey);

    QVERIFY2(focusWindow(gameWindow()), qPrintable(xError()));
    QVERIFY2(desktop().pressLikeAPerson({QStringLiteral("ctrl+i")}), qPrintable(desktop().error()));
    const auto settings = waitForOtherGameWindow();
    QVERIFY2(settings, "the settings dialog did not appear");
    // The window manager gives the new dialog the focus; the paddle speed field has it inside.
    QTRY_COMPARE_WITH_TIMEOUT(focusMismatch(*settings), QString(), reactionTimeoutMs);

    if (opening == Opening::Click) {
        const auto client = x().windowGeometry(*settings);
        QVERIFY2(client, qPrintable(xError()));
        const QPoint at = client->topLeft() + colourButton.center();
        QVERIFY2(
            x().xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}),
            qPrintable(xError()));
    } else {
        QVERIFY2(desktop().pressLikeAPerson({QStringLiteral("Tab"), QStringLiteral("space")}),
                 qPrintable(desktop().error()));
    }
    const auto colour = waitForNewGameWindow({gameWindow(), *settings});
    QVERIFY2(colour, "the colour dialog did not appear");
    QCOMPARE(ownershipMismatch(*colour, *settings), QString());
    // Polled: the window manager may still be placing it.
    QTRY_COMPARE_WITH_TIMEOUT(centringMismatch(*colour, *settings), QString(), reactionTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(focusMismatch(*colour), QString(), reactionTimeoutMs);

    QVERIFY2(desktop().pressLikeAPerson({closingKey}), qPrintable(desktop().error()));
    QVERIFY2(waitForWindowToGo(*colour), "the colour dialog stayed open");
    QTRY_COMPARE_WITH_TIMEOUT(focusMismatch(*settings), QString(), reactionTimeoutMs);
    // And it stays there: nothing hands it on a moment later.
    QTest::qWait(keySettleMs);
    QCOMPARE(focusMismatch(*settings), QString());
}

QString SettingsColourTest::centringMismatch(WindowId colour, WindowId settings) {
    const auto colourFrame = x().frameGeometry(colour);
    const auto settingsFrame = x().frameGeometry(settings);
    if (!colourFrame || !settingsFrame)
        return xError();
    const QRect expected = centredOn(*settingsFrame, colourFrame->size());
    const QPoint off = colourFrame->topLeft() - expected.topLeft();
    if (std::abs(off.x()) <= centringTolerance && std::abs(off.y()) <= centringTolerance)
        return {};
    return QStringLiteral(
               "colour dialog's frame at %1, settings dialog's at %2: not centred, at %3")
        .arg(describe(*colourFrame), describe(*settingsFrame), describe(expected));
}

QString SettingsColourTest::focusMismatch(WindowId window) {
    const auto focused = x().focusedWindow();
    const auto active = x().propertyValues(0, QStringLiteral("_NET_ACTIVE_WINDOW"));
    if (!focused || !active)
        return xError();
    // xfwm4 writes a second value after the window, which is none of ours.
    if (*focused == window && active->value(0).toUInt(nullptr, 0) == window)
        return {};
    return QStringLiteral("focus on %1, active window %2, not %3")
        .arg(windowName(*focused), active->join(QStringLiteral(", ")), windowName(window));
}

// The same under xfwm4, which hands the focus on by rules of its own when a window goes.
class Xfwm4SettingsColourTest : public SettingsColourTest {
    Q_OBJECT

protected:
    WindowManagerKind windowManager() const override { return WindowManagerKind::Xfwm4; }
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SettingsColourTest openbox;
    Xfwm4SettingsColourTest xfwm4;
    const int openboxFailures = QTest::qExec(&openbox, argc, argv);
    return openboxFailures + QTest::qExec(&xfwm4, argc, argv);
}
#include "test_e2e_settings_colour.moc"
