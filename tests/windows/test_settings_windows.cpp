// The settings dialog's round trip, its tab order, its paddle speed rule and colour choice, and
// the control-state window's lines.
#include "GameFixture.h"
#include "PaddleSpeedEdit.h"
#include "PlayField.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

QColor panelColour(const TForm4& form) {
    return form.P->palette().color(QPalette::Window);
}

// Runs the settings dialog's colour choice and answers the colour dialog it opens: picks `colour`
// and confirms, or cancels. Returns the name of the colour the dialog showed at start, or says
// that no colour dialog opened; any other modal window is closed, so that the test fails at once
// instead of waiting for its time-out.
QString chooseColour(TForm4& form, QColor colour, bool confirm) {
    QString shownAtStart = QStringLiteral("no colour dialog opened");
    const QObject answerer; // the answer is not given once this returns
    QTimer::singleShot(0, &answerer, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        if (!dialog) {
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            return;
        }
        shownAtStart = dialog->currentColor().name();
        dialog->setCurrentColor(colour);
        confirm ? dialog->accept() : dialog->reject();
    });
    form.Button1Click();
    return shownAtStart;
}

// Shows the dialog with the ball speed `mode` chosen, its controls named as in its design so that a
// failure says where the focus went.
bool showNamed(GameFixture& f, int mode) {
    TForm4& form = f.windows.Form4;
    const std::pair<QWidget*, const char*> names[]{
        {form.S, "S"},   {form.Button1, "Button1"}, {form.CB1, "CB1"}, {form.CB2, "CB2"},
        {form.B1, "B1"}, {form.B2, "B2"},           {form.CB3, "CB3"}, {form.CB4, "CB4"}};
    for (const auto& [control, name] : names)
        control->setObjectName(QString::fromLatin1(name));
    for (QAbstractButton* item : form.RItems->buttons())
        item->setObjectName(QStringLiteral("R item %1").arg(form.RItems->id(item)));
    f.state.BallSpeedMode = static_cast<std::uint8_t>(mode);
    f.form1.N8Click();
    return QTest::qWaitForWindowActive(&form);
}

// Gives `from` the focus, presses Tab, or Shift+Tab as the keyboard sends it, on the widget that
// then has the focus, and returns the widget that has it afterwards.
QWidget* tabFrom(QWidget* from, bool back) {
    from->setFocus();
    QWidget* focused = QApplication::focusWidget();
    if (back)
        QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(focused, Qt::Key_Tab);
    return QApplication::focusWidget();
}

QStringList lines(const QPlainTextEdit* memo) {
    return memo->toPlainText().split(u'\n');
}

} // namespace

class SettingsWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void dialogShowsAndAppliesTheSettings() {
        GameFixture f;
        TForm4& form = f.windows.Form4;
        f.state.PaddleSpeed = 17;
        f.state.BallSpeedMode = FastIncreasingSpeed;
        f.state.AI2Enabled = true;
        f.state.AI1Level = MediumLevel;
        f.state.AI2Level = HardLevel;
        f.state.Mouse1 = true;
        f.form1.field().setColor(Qt::darkCyan);
        f.form1.N8Click();
        QCOMPARE(form.S->value(), 17);
        QCOMPARE(panelColour(form), QColor(Qt::darkCyan));
        QCOMPARE(form.RItems->checkedId(), 2);
        QVERIFY(!form.CB1->isChecked() && form.CB2->isChecked());
        QCOMPARE(form.B1->currentIndex(), 1);
        QCOMPARE(form.B2->currentIndex(), 2);
        QVERIFY(form.CB3->isChecked() && !form.CB4->isChecked());

        // Opening the dialog does not pause a running game; closing it ends the game.
        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        form.S->setValue(200);
        form.RItems->button(1)->setChecked(true);
        form.CB1->setChecked(true);
        form.B1->setCurrentIndex(0);
        form.CB3->setChecked(false);
        form.CB4->setChecked(true);
        QVERIFY(!f.gameState().GameStopped);
        QCOMPARE(f.state.PaddleSpeed, 17); // nothing applies before the dialog closes
        form.close();
        QVERIFY(f.commandsApplied());
        QVERIFY(!form.isVisible());
        QCOMPARE(f.state.PaddleSpeed, 200);
        QCOMPARE(f.state.BallSpeedMode, IncreasingSpeed);
        QVERIFY(f.state.AI1Enabled && f.state.AI2Enabled);
        QCOMPARE(f.state.AI1Level, WeakLevel);
        QCOMPARE(f.state.AI2Level, HardLevel);
        QVERIFY(!f.state.Mouse1 && f.state.Mouse2);
        QVERIFY(f.gameState().GameStopped);
        QVERIFY(!f.schedule().timerEnabled(GameTimer::T1));
        QCOMPARE(f.form1.borderStyle(), BorderStyle::Sizeable);
    }

    void closingUnchangedStillEndsTheGameAndKeepsScores() {
        GameFixture f;
        f.form1.N8Click();
        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        f.setPlay([](MatchSnapshot& snapshot) { snapshot.game.Score1 = 3; });
        f.windows.Form4.close();
        QVERIFY(f.commandsApplied());
        QVERIFY(f.gameState().GameStopped);
        QCOMPARE(f.gameState().Score1, 3);
        QCOMPARE(f.state.PaddleSpeed, 3);
    }

    void secondShowKeepsUnappliedEdits() {
        GameFixture f;
        TForm4& form = f.windows.Form4;
        f.form1.N8Click();
        form.CB2->setChecked(true);
        form.S->setValue(99);
        f.form1.N8Click();
        QVERIFY(form.CB2->isChecked());
        QCOMPARE(form.S->value(), 99);
        form.close();
        QVERIFY(f.commandsApplied());
        // The next show reloads from the settings.
        f.state.AI2Enabled = false;
        f.form1.N8Click();
        QVERIFY(!form.CB2->isChecked());
    }

    // Tab and Shift+Tab from each stop, whichever ball speed is chosen: the ball speed group is one
    // stop, entered at its checked item.
    void tabOrder_data() {
        QTest::addColumn<int>("mode");
        for (int mode = 0; mode < 3; ++mode)
            QTest::addRow("ball speed %d", mode) << mode;
    }
    void tabOrder() {
        QFETCH(int, mode);
        GameFixture f;
        TForm4& form = f.windows.Form4;
        QVERIFY(showNamed(f, mode));
        const QList<QWidget*> stops{form.S,   form.Button1, form.RItems->button(mode),
                                    form.CB1, form.CB2,     form.B1,
                                    form.B2,  form.CB3,     form.CB4};
        const qsizetype count = stops.size();
        for (qsizetype i = 0; i < count; ++i) {
            QCOMPARE(tabFrom(stops[i], false), stops[(i + 1) % count]);
            QCOMPARE(tabFrom(stops[i], true), stops[(i + count - 1) % count]);
        }
    }

    // From any item of the ball speed group, checked or not, Tab and Shift+Tab leave the group;
    // after any item has had focus, the way back in is still the checked item.
    void tabFromTheBallSpeedGroup_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("item");
        for (int mode = 0; mode < 3; ++mode)
            for (int item = 0; item < 3; ++item)
                QTest::addRow("ball speed %d, item %d", mode, item) << mode << item;
    }
    void tabFromTheBallSpeedGroup() {
        QFETCH(int, mode);
        QFETCH(int, item);
        GameFixture f;
        TForm4& form = f.windows.Form4;
        QVERIFY(showNamed(f, mode));
        QWidget* focused = form.RItems->button(item);
        QWidget* checked = form.RItems->button(mode);
        QCOMPARE(tabFrom(focused, false), form.CB1);
        QCOMPARE(tabFrom(form.CB1, true), checked);
        QCOMPARE(tabFrom(focused, true), form.Button1);
        QCOMPARE(tabFrom(form.Button1, false), checked);
        // Focus taken from the item by a click elsewhere.
        focused->setFocus(Qt::MouseFocusReason);
        QCOMPARE(tabFrom(form.Button1, false), checked);
        focused->setFocus(Qt::MouseFocusReason);
        QCOMPARE(tabFrom(form.CB1, true), checked);
        QCOMPARE(form.RItems->checkedId(), mode);
    }

    // The arrow keys move the choice within the group, and Tab then enters the group at the new
    // choice.
    void arrowKeysMoveTheGroupsStop() {
        GameFixture f;
        TForm4& form = f.windows.Form4;
        QVERIFY(showNamed(f, 0));
        form.RItems->button(0)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form.RItems->button(1));
        QCOMPARE(form.RItems->checkedId(), 1);
        QCOMPARE(tabFrom(form.Button1, false), form.RItems->button(1));
        QCOMPARE(tabFrom(form.CB1, true), form.RItems->button(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(form.RItems->checkedId(), 0);
        QCOMPARE(tabFrom(form.CB1, true), form.RItems->button(0));
        form.close();
        QVERIFY(f.commandsApplied());
        QCOMPARE(f.state.BallSpeedMode, RandomSpeed);
    }

    void typedPaddleSpeed_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("applied");
        QTest::newRow("in range") << "42" << 42;
        QTest::newRow("above 255") << "300" << 255;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("negative") << "-7" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("lone minus") << "-" << 1;
        QTest::newRow("plus sign") << "+42" << 42;
        QTest::newRow("lone plus") << "+" << 1;
        QTest::newRow("spaces around") << " 42 " << 42;
        QTest::newRow("largest 32-bit") << "2147483647" << 255;
        QTest::newRow("beyond 32 bits") << "2147483648" << 255;
        QTest::newRow("ten digits") << "9999999999" << 255;
        QTest::newRow("smallest 32-bit") << "-2147483648" << 1;
        QTest::newRow("below 32 bits") << "-2147483649" << 1;
        QTest::newRow("ten digits negative") << "-9999999999" << 1;
    }
    void typedPaddleSpeed() {
        QFETCH(QString, typed);
        GameFixture f;
        TForm4& form = f.windows.Form4;
        f.form1.N8Click();
        QLineEdit* editor = form.S->findChild<QLineEdit*>();
        editor->selectAll();
        editor->del();
        QTest::keyClicks(editor, typed);
        QCOMPARE(editor->text(), typed); // the field takes what was typed
        form.close();
        QVERIFY(f.commandsApplied());
        QTEST(static_cast<int>(f.state.PaddleSpeed), "applied");
    }

    // What the field lets stand as typed: a signed number of ASCII digits with white space
    // around it, or any part of one; the field does not mend a text it refuses.
    void paddleSpeedFieldTakes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("white space alone") << " \t" << true;
        QTest::newRow("ten digits, signed, in white space") << "\t -0123456789 \n\r" << true;
        QTest::newRow("vertical tab and form feed") << "\v1\f" << true;
        QTest::newRow("eleven digits") << "12345678901" << false;
        QTest::newRow("eleven digits after a sign") << "+12345678901" << false;
        QTest::newRow("two signs") << "+-1" << false;
        QTest::newRow("a sign after a digit") << "1-" << false;
        QTest::newRow("a space after the sign") << "- 1" << false;
        QTest::newRow("a space between digits") << "1 2" << false;
        QTest::newRow("a letter after white space") << "1 x" << false;
        QTest::newRow("no-break space") << QStringLiteral("1\u00a0") << false;
        QTest::newRow("ideographic space") << QStringLiteral("\u30001") << false;
        QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0664") << false;
        QTest::newRow("fullwidth digit") << QStringLiteral("\uff11") << false;
        QTest::newRow("a decimal point") << "1.5" << false;
    }
    void paddleSpeedFieldTakes() {
        QFETCH(QString, text);
        QTEST(PaddleSpeedEdit::takes(text), "taken");
    }

    void lettersCannotBeTyped() {
        GameFixture f;
        f.form1.N8Click();
        QLineEdit* editor = f.windows.Form4.S->findChild<QLineEdit*>();
        editor->selectAll();
        editor->del();
        QTest::keyClicks(editor, "1x2");
        QCOMPARE(editor->text(), QStringLiteral("12"));
    }

    // Whatever digits the desktop's locale writes, the field shows the speed in ASCII digits and
    // reads back what it shows: opening and closing the dialog keeps the speed.
    void paddleSpeedUnderAnyLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("afterTyping");
        QTest::newRow("Russian") << "ru_RU"
                                 << "427";
        QTest::newRow("Arabic, Egypt: Arabic-Indic digits") << "ar_EG"
                                                            << "7";
        QTest::newRow("Persian: Extended Arabic-Indic digits") << "fa_IR"
                                                               << "7";
        QTest::newRow("Bengali digits") << "bn_BD"
                                        << "7";
    }
    void paddleSpeedUnderAnyLocale() {
        QFETCH(QString, locale);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        GameFixture f;
        f.state.PaddleSpeed = 123;
        f.form1.N8Click();
        QLineEdit* editor = f.windows.Form4.S->findChild<QLineEdit*>();
        QCOMPARE(editor->text(), QStringLiteral("123"));
        f.windows.Form4.close();
        QVERIFY(f.commandsApplied());
        QCOMPARE(static_cast<int>(f.state.PaddleSpeed), 123);
        // The locale's 42 then an ASCII 7: other digits cannot be typed, they would read as no
        // number.
        f.form1.N8Click();
        editor->selectAll();
        editor->del();
        for (QChar digit : QLocale(locale).toString(42) + QStringLiteral("7")) {
            // Qt Test types Latin-1 only: the key event carries the digit as its text.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(digit));
            QCoreApplication::sendEvent(editor, &press);
        }
        QTEST(editor->text(), "afterTyping");
    }

    void colourDialog() {
        GameFixture f;
        TForm4& form = f.windows.Form4;
        f.form1.N8Click();
        const QColor fieldBefore = f.form1.field().color();

        // The first time it starts at black, not at the panel's colour.
        QCOMPARE(chooseColour(form, Qt::red, true), QColor(Qt::black).name());
        QCOMPARE(panelColour(form), QColor(Qt::red));
        QCOMPARE(f.form1.field().color(), fieldBefore);

        // Cancelling changes nothing; the next one starts at the colour last confirmed.
        QCOMPARE(chooseColour(form, Qt::blue, false), QColor(Qt::red).name());
        QCOMPARE(panelColour(form), QColor(Qt::red));

        form.close();
        QVERIFY(f.commandsApplied());
        QCOMPARE(f.form1.field().color(), QColor(Qt::red));

        // A later show loads the field's colour into the panel, and the dialog still starts at red.
        f.form1.field().setColor(Qt::yellow);
        f.form1.N8Click();
        QCOMPARE(panelColour(form), QColor(Qt::yellow));
        QCOMPARE(chooseColour(form, Qt::green, true), QColor(Qt::red).name());
    }

    void controlStateLines_data() {
        QTest::addColumn<bool>("ai1");
        QTest::addColumn<bool>("mouse1");
        QTest::addColumn<bool>("ai2");
        QTest::addColumn<bool>("mouse2");
        QTest::addColumn<int>("key2Up");
        QTest::addColumn<QStringList>("expected");
        const QStringList keys1{"1 игрок:", "Вверх>>Ф", "Вниз>>Я"};
        QTest::newRow("defaults") << false << false << false << false << 200
                                  << keys1 + QStringList{"2 игрок:", "Вверх>>Вверх", "Вниз>>Вниз"};
        QTest::newRow("computer wins over mouse")
            << true << true << false << true << 200
            << QStringList{"1 игрок:", "Управление ИИ", "2 игрок:", "Управление мышкой"};
        QTest::newRow("both computers")
            << true << false << true << false << 200
            << QStringList{"1 игрок:", "Управление ИИ", "2 игрок:", "Управление ИИ"};
        QTest::newRow("unnamed key")
            << false << false << false << false << 184
            << keys1 + QStringList{"2 игрок:", "Вверх>>?????", "Вниз>>Вниз"};
        QTest::newRow("pad input")
            << false << false << false << false << 248
            << keys1 + QStringList{"2 игрок:", "Вверх>>Пульт 2 вверх", "Вниз>>Вниз"};
    }
    void controlStateLines() {
        QFETCH(bool, ai1);
        QFETCH(bool, mouse1);
        QFETCH(bool, ai2);
        QFETCH(bool, mouse2);
        QFETCH(int, key2Up);
        GameFixture f;
        f.state.AI1Enabled = ai1;
        f.state.Mouse1 = mouse1;
        f.state.AI2Enabled = ai2;
        f.state.Mouse2 = mouse2;
        f.state.Key2Up = static_cast<std::uint8_t>(key2Up);
        f.form1.N11Click();
        QTEST(lines(f.windows.Form5.M), "expected");
    }

    void controlStateIsASnapshot() {
        GameFixture f;
        TForm5& form = f.windows.Form5;
        f.form1.N11Click();
        f.state.AI1Enabled = true;
        f.form1.N11Click();
        QCOMPARE(lines(form.M).size(), 6);
        form.close();
        QVERIFY(f.commandsApplied());
        QVERIFY(form.M->toPlainText().isEmpty());
        f.form1.N11Click();
        QCOMPARE(lines(form.M), (QStringList{"1 игрок:", "Управление ИИ",
                                             "2 игрок:", "Вверх>>Вверх", "Вниз>>Вниз"}));
    }
};

QTEST_MAIN(SettingsWindowsTest)
#include "test_settings_windows.moc"
