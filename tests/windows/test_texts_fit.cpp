// Every translation's texts fit the controls they stand in, at the designed sizes: the windows keep
// their sizes whatever the language, so a translation that is too long is cut off or wraps. Runs
// for every catalogue built into the game; CTest runs it again at twice the scale. The game's own
// Russian is the design and is not checked: in the font that stands in for the design's, two of its
// captions run a few pixels past their controls. MYACHEBOY_FIT_REPORT=1 prints every text's width
// beside the room it has.
#include "ControlStateLines.h"
#include "GameFixture.h"
#include "GameTerms.h"
#include "GameTexts.h"
#include "GameTranslations.h"
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <utility>

namespace {

// What a text needs against the room its control gives it, in logical pixels.
struct Fit {
    QString where;
    QString text;
    int needed = 0;
    int room = 0;
};

class FitList {
public:
    explicit FitList(QString language) : language_(std::move(language)) {}

    void add(const QString& where, const QString& text, int needed, int room) {
        fits_.push_back({where, text, needed, room});
    }
    void addText(const QString& where, const QString& text, const QFontMetrics& metrics, int room) {
        add(where, text, metrics.size(Qt::TextShowMnemonic, text).width(), room);
    }

    // One line per text that does not fit; with the report asked for, every text.
    QStringList misfits() const {
        const bool report = !qEnvironmentVariableIsEmpty("MYACHEBOY_FIT_REPORT");
        QStringList lines;
        for (const Fit& fit : fits_) {
            const QString line = QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                                     .arg(fit.where, QString(fit.text).replace('\n', "\\n"))
                                     .arg(fit.needed)
                                     .arg(fit.room);
            if (report)
                qInfo().noquote() << line;
            if (fit.needed > fit.room)
                lines << line;
        }
        return lines;
    }

    // With MYACHEBOY_FIT_SHOTS set to a folder, each window's picture goes there, to be looked at.
    void keepPicture(QWidget& window, const QString& name) const {
        const QString folder = qEnvironmentVariable("MYACHEBOY_FIT_SHOTS");
        if (folder.isEmpty())
            return;
        const QString file = QStringLiteral("%1/%2-%3-x%4.png")
                                 .arg(folder, language_, name)
                                 .arg(window.devicePixelRatio());
        QVERIFY2(window.grab().save(file), qPrintable(file));
    }

private:
    QString language_;
    std::vector<Fit> fits_;
};

// The room inside a memo's frame and margins.
int memoRoom(const QPlainTextEdit& memo) {
    return memo.viewport()->width() - 2 * static_cast<int>(memo.document()->documentMargin());
}

void addMemoLines(FitList& fits, const QString& where, const QPlainTextEdit& memo,
                  const QStringList& lines) {
    for (const QString& line : lines)
        fits.addText(where, line, memo.fontMetrics(), memoRoom(memo));
}

void addButton(FitList& fits, const QString& where, const QAbstractButton& button) {
    fits.add(where, button.text(), button.sizeHint().width(), button.width());
}

void addComboItems(FitList& fits, const QString& where, const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.frame = true;
    const int room =
        combo.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
            .width();
    for (int i = 0; i < combo.count(); ++i)
        fits.addText(where, combo.itemText(i), combo.fontMetrics(), room);
}

void addSettings(FitList& fits, TForm4& form) {
    form.showWindow();
    for (QLabel* label : {form.Label1, form.Label2})
        fits.addText("settings label", label->text(), label->fontMetrics(), label->width());
    fits.addText("settings group title", form.R->title(), form.R->fontMetrics(),
                 form.R->width() - 2 * form.R->fontMetrics().averageCharWidth());
    for (QAbstractButton* item : form.RItems->buttons())
        addButton(fits, "ball speed item", *item);
    for (QCheckBox* box : {form.CB1, form.CB2, form.CB3, form.CB4})
        addButton(fits, "settings check box", *box);
    addComboItems(fits, "computer level", *form.B1);
    fits.keepPicture(form, "settings");
    form.closeWindow();
}

// The key binding window, as designed and while it takes the keys.
void addKeyBinding(FitList& fits, TForm3& form) {
    form.show();
    addMemoLines(fits, "key binding", *form.M, form.M->toPlainText().split('\n'));
    fits.keepPicture(form, "key-binding");
    form.hide();
}

// The control-state window, with every key the keyboard and the gamepads can name on either line.
void addControlState(FitList& fits, GameFixture& game) {
    TForm5& form = game.windows.Form5;
    form.showWindow();
    // The memo shows or hides its scroll bar once its lines are laid out.
    QCoreApplication::processEvents();
    fits.keepPicture(form, "control-state");
    QStringList lines;
    for (int code = 0; code < 256; ++code) {
        game.state.Key1Up = game.state.Key1Down = static_cast<std::uint8_t>(code);
        game.state.AI2Enabled = code % 2 == 0;
        game.state.Mouse2 = code % 2 == 1;
        for (const std::string& line : controlStateLines(game.state))
            lines << QString::fromStdString(line);
    }
    lines.removeDuplicates();
    addMemoLines(fits, "control state", *form.M, lines);
    form.closeWindow();
}

// The help about the computer players wraps in its label and must not run past the bottom.
void addComputerHelp(FitList& fits, TForm6& form) {
    form.show();
    fits.add("computer help (height)", form.Label1->text(),
             form.Label1->heightForWidth(form.Label1->width()), form.Label1->height());
    fits.keepPicture(form, "computer-help");
    form.hide();
}

// The menu bar stays one line across the field's width, scores of three digits included.
void addMenuBar(FitList& fits, GameFixture& game) {
    TForm1& form = game.form1;
    form.show();
    game.setScores(999, 999);
    QMenuBar* bar = form.menuBar();
    QStringList items;
    for (QAction* item : bar->actions())
        items << item->text();
    fits.add("menu bar (height)", items.join(" | "), bar->heightForWidth(bar->width()),
             bar->heightForWidth(100000));
    fits.keepPicture(form, "main");
    form.hide();
}

QStringList catalogueLanguages() {
    QStringList languages;
    for (const QString& file : QDir(":/i18n").entryList({"myacheboy_*.qm"}))
        languages << file.section('_', 1).section('.', 0, 0);
    return languages;
}

} // namespace

class TextsFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextFits_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : catalogueLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextFits() {
        QFETCH(QString, language);
        GameTranslations translations({language.toStdString()});
        QCOMPARE(QString::fromStdString(translations.gameLanguage()), language);
        translations.install();
        GameFixture game;
        FitList fits(language);
        addMenuBar(fits, game);
        addSettings(fits, game.windows.Form4);
        addKeyBinding(fits, game.windows.Form3);
        addControlState(fits, game);
        addComputerHelp(fits, game.windows.Form6);
        const QStringList misfits = fits.misfits();
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
    }
};

QTEST_MAIN(TextsFitTest)
#include "test_texts_fit.moc"
