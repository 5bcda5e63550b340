// The secondary windows' designs, the help text, and how showing and closing them works.
#include "GameFixture.h"

#include "PaddleSpeedEdit.h"
#include "RadioGroup.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTest>
#include <QWindow>

namespace {

// Counts how often the show and close handlers run, apart from the show events Qt delivers, so
// that a test can tell a real show from a mere restore.
class CountingWindow : public SecondaryWindow {
public:
    int shows = 0;
    int closes = 0;
    // Show events from the window system, as when the window is restored from minimised.
    int systemShows = 0;

protected:
    void FormShow() override { ++shows; }
    void FormClose() override { ++closes; }
    void showEvent(QShowEvent* event) override {
        // An event is spontaneous when it comes from the window system; one caused by the
        // program's own show() is not and adds nothing. The base class must still get the event.
        systemShows += event->spontaneous() ? 1 : 0;
        SecondaryWindow::showEvent(event);
    }
};

} // namespace

class SecondaryWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Follows one window through hidden, shown and minimised. The counters are cumulative, so each
    // expected number depends on the calls before it, and a step added in between shifts the later
    // ones.
    void showHandlerRunsOnlyFromHidden() {
        CountingWindow window;
        window.showWindow();
        QVERIFY(window.isVisible());
        window.showWindow();
        // The second showWindow() found the window visible, so FormShow did not run again.
        QCOMPARE(window.shows, 1);
        window.close();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.closes, 1);
        window.showWindow();
        QCOMPARE(window.shows, 2);
        // Closed by its own code while hidden, the close handler still runs.
        window.close();
        window.closeWindow();
        // One close came from the first close(), one from the second, and one from closeWindow()
        // on the window already hidden.
        QCOMPARE(window.closes, 3);
        window.showWindow();
        QCOMPARE(window.shows, 3);
        // Minimising and restoring bring the window system's own hide and show events; neither
        // is a show, nor is the menu command's show of a minimised window, which stays visible.
        QCoreApplication::processEvents();
        // Reset after the pending events are handled, so that show events left from the first part
        // cannot satisfy the wait below.
        window.systemShows = 0;
        window.showMinimized();
        QCoreApplication::processEvents();
        window.showWindow();
        window.showNormal();
        // Proves that the restore really brought a show event from the window system; without it,
        // the unchanged count of 3 below could pass with nothing having happened.
        QTRY_VERIFY(window.systemShows > 0);
        QVERIFY(window.isVisible());
        QCOMPARE(window.shows, 3);
    }

    // Each is a dialog of the main window, which window managers keep above it and off the
    // taskbar, with the title bar buttons of an ordinary window, and modeless.
    void ownedByTheMainWindow() {
        GameFixture f;
        // The main window goes first because its window handle, compared below as the transient
        // parent, exists only once its native window has been created.
        f.form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form1));
        for (SecondaryWindow* window : f.windows.secondaryWindows()) {
            QCOMPARE(window->parentWidget(), &f.form1);
            QCOMPARE(window->windowType(), Qt::Dialog);
            QVERIFY(window->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint |
                                                    Qt::WindowCloseButtonHint));
            QVERIFY(!window->isVisible());
            window->showWindow();
            // QVERIFY leaves the test on failure, so the next line never calls through a null
            // handle.
            QVERIFY(window->windowHandle());
            QCOMPARE(window->windowHandle()->transientParent(), f.form1.windowHandle());
            QCOMPARE(window->windowModality(), Qt::NonModal);
        }
    }

    void titlesAreBlank() {
        GameFixture f;
        // The forms are of different classes; the casts give the braced list a single element
        // type, which the loop needs. A title made only of spaces also counts as blank.
        for (QWidget* window :
             {static_cast<QWidget*>(&f.windows.Form3), static_cast<QWidget*>(&f.windows.Form4),
              static_cast<QWidget*>(&f.windows.Form5), static_cast<QWidget*>(&f.windows.Form6)})
            QVERIFY(window->windowTitle().trimmed().isEmpty());
    }

    void helpWindow() {
        GameFixture f;
        const TForm6& help = f.windows.Form6;
        const QString text = help.Label1->text();
        // The sentences and their inner spaces make 195 characters and the four runs of padding 3
        // + 53 + 41 + 2 = 99, together 294.
        QCOMPARE(text.size(), 294);
        const QString expected =
            QString(3, u' ') +
            "ИИ слабого уровня предназначен для случайного выбора скорости меча" +
            QString(53, u' ') +
            "ИИ среднего уровня не предназначен для игры со случайной скоростью меча" +
            QString(41, u' ') + "ИИ сильного уровня можно только пробить" + QString(2, u' ') +
            "более быстрым мечом";
        QCOMPARE(text, expected);
        QVERIFY(!text.contains(u'\n'));
        QCOMPARE(help.Label1->geometry(), QRect(0, 0, 265, 81));
        // The text has no line breaks of its own, so its lines come from wrapping at the label's
        // width together with the runs of spaces. A change to the width or the padding moves the
        // breaks.
        QVERIFY(help.Label1->wordWrap());
        QCOMPARE(help.size(), QSize(265, 81));
        QCOMPARE(help.pos(), QPoint(420, 161));

        f.form1.N12Click();
        QVERIFY(f.windows.Form6.isVisible());
        // Choosing the command again while the window is open must neither move it nor alter its
        // text.
        f.form1.N12Click();
        QCOMPARE(f.windows.Form6.pos(), QPoint(420, 161));
        QCOMPARE(f.windows.Form6.Label1->text(), expected);
    }

    void keyBindingWindowDesign() {
        GameFixture f;
        const TForm3& form = f.windows.Form3;
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(form.minimumSize(), QSize(122, 91));
        QCOMPARE(form.maximumSize(), QSize(122, 91));
        QCOMPARE(form.pos(), QPoint(177, 78));
        QCOMPARE(form.M->geometry(), QRect(0, 0, 121, 89));
        QVERIFY(!form.M->isEnabled());
        QCOMPARE(form.M->toPlainText(),
                 QStringLiteral("Игрок 1:\n ВВерх\n ВНиз\nИгрок 2:\n ВВерх\n ВНиз"));
        // The timer is set up but idle until the window is shown by its command.
        QVERIFY(!form.Timer1.enabled());
        QCOMPARE(form.Timer1.interval(), 1000u);
    }

    void keyBindingCommandKeepsAPendingTick() {
        GameFixture f;
        f.form1.N7Click();
        QVERIFY(f.windows.Form3.isVisible());
        QVERIFY(f.windows.Form3.Timer1.enabled());
        QTest::qWait(200);
        f.form1.N7Click();
        // The interval is 1000 ms and at least 200 ms have passed, so a timer left running has
        // about 800 ms to go, while one restarted by the second command would have nearly 1000.
        QVERIFY(f.windows.Form3.Timer1.remainingMs() < 900);
    }

    void settingsDialogDesign() {
        GameFixture f;
        const TForm4& form = f.windows.Form4;
        QCOMPARE(form.minimumSize(), QSize(172, 224));
        QCOMPARE(form.maximumSize(), QSize(172, 224));
        QCOMPARE(form.pos(), QPoint(193, 119));
        // One expected control. The text is compared for labels, buttons and group boxes; for
        // other widgets only the geometry is, and their text stays empty here.
        struct Control {
            const QWidget* widget;
            QRect geometry;
            QString text;
        };
        const Control controls[] = {
            {form.Label1, {8, 8, 92, 13}, "Скорость игроков"},
            {form.Label2, {8, 32, 54, 13}, "Цвет фона"},
            {form.S, {104, 0, 65, 22}, {}},
            {form.P, {72, 24, 49, 25}, {}},
            {form.Button1, {128, 24, 41, 25}, "..."},
            {form.R, {8, 56, 153, 81}, "Скорость меча"},
            {form.CB1, {8, 144, 81, 17}, "ИИ игрок1"},
            {form.CB2, {8, 168, 81, 17}, "ИИ игрок2"},
            {form.B1, {88, 144, 81, 21}, {}},
            {form.B2, {88, 168, 81, 21}, {}},
            {form.CB3, {8, 192, 97, 17}, "Мышь 1 игроку"},
            {form.CB4, {8, 208, 97, 17}, "Мышь 2 игроку"},
        };
        for (const Control& control : controls) {
            QCOMPARE(control.widget->geometry(), control.geometry);
            if (const auto* label = qobject_cast<const QLabel*>(control.widget))
                QCOMPARE(label->text(), control.text);
            else if (const auto* button = qobject_cast<const QAbstractButton*>(control.widget))
                QCOMPARE(button->text(), control.text);
            else if (const auto* group = qobject_cast<const QGroupBox*>(control.widget))
                QCOMPARE(group->title(), control.text);
        }
        QCOMPARE(form.S->minimum(), 1);
        QCOMPARE(form.S->maximum(), 255);
        // The dialog has not been shown yet, so this is its design value and not the paddle speed
        // from the settings.
        QCOMPARE(form.S->value(), 1);
        QCOMPARE(form.P->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        // The order matters: the position is the button's id, which stands for the ball speed
        // mode, 0 for random, 1 for increasing and 2 for fast increasing.
        const QStringList modes{"Случайна", "С увеличением", "Быстро увеличиваемая"};
        for (int i = 0; i < modes.size(); ++i)
            QCOMPARE(form.RItems->button(i)->text(), modes[i]);
        QCOMPARE(form.RItems->checkedId(), 0);
        // An entry's index likewise stands for the computer player's level, so reordering the
        // entries would change what a choice means.
        for (const QComboBox* levels : {form.B1, form.B2}) {
            QCOMPARE(levels->count(), 3);
            QCOMPARE(levels->itemText(0), QStringLiteral("Слабый"));
            QCOMPARE(levels->itemText(1), QStringLiteral("Средний"));
            QCOMPARE(levels->itemText(2), QStringLiteral("Сложный"));
            QCOMPARE(levels->currentIndex(), 0);
            QVERIFY(!levels->isEditable());
        }
        for (const QCheckBox* box : {form.CB1, form.CB2, form.CB3, form.CB4})
            QVERIFY(!box->isChecked());
    }

    void controlStateWindowDesign() {
        GameFixture f;
        TForm5& form = f.windows.Form5;
        QCOMPARE(form.size(), QSize(175, 136));
        QCOMPARE(form.pos(), QPoint(352, 122));
        // Qt's default maximum is far above this, so the check says that the window has no size
        // limit, unlike the two fixed-size ones.
        QVERIFY(form.maximumSize().width() > 10000);
        QVERIFY(!form.M->isEnabled());
        QVERIFY(form.M->toPlainText().isEmpty());
        QCOMPARE(form.M->font().pixelSize(), 13);
        QVERIFY(form.M->font().bold());
        // The memo is disabled, so its text is drawn from the palette's Disabled group; a colour
        // set for the active group alone would not show.
        QCOMPARE(form.M->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 0x80));
        form.showWindow();
        QCOMPARE(form.M->geometry(), QRect(QPoint(0, 0), form.size()));
        form.resize(300, 200);
        // The memo follows the window's size. The check retries because the resize may reach the
        // memo only after events are handled.
        QTRY_COMPARE(form.M->geometry(), QRect(0, 0, 300, 200));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include below has to stay
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(SecondaryWindowsTest)
#include "test_secondary_windows.moc"
