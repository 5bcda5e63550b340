// The windows in the player's language: English texts where the desktop speaks English, the
// game's Russian under Russian and C locales, Qt's own dialogs in the desktop's language, and key
// names that follow the language.
#include "GameFixture.h"
#include "GameTexts.h"
#include "GameTranslations.h"
#include "KeyName.h"
#include "LanguageChoice.h"
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The catalogues the game loads for a desktop whose LANG is `locale`.
GameTranslations translationsFor(const char* locale) {
    return GameTranslations(wantedLanguages({.lang = locale}));
}

QStringList menuTexts(QMenuBar* bar) {
    QStringList texts;
    for (QAction* item : bar->actions()) {
        texts << item->text();
        if (item->menu())
            for (QAction* command : item->menu()->actions())
                if (!command->isSeparator())
                    texts << command->text();
    }
    return texts;
}

QStringList settingsTexts(TForm4& form) {
    QStringList texts{form.Label1->text(), form.Label2->text(), form.R->title()};
    for (QAbstractButton* item : form.RItems->buttons())
        texts << item->text();
    for (QCheckBox* box : {form.CB1, form.CB2, form.CB3, form.CB4})
        texts << box->text();
    for (int i = 0; i < form.B1->count(); ++i)
        texts << form.B1->itemText(i);
    return texts;
}

// Every text of the windows a player reads before a game, window by window.
std::map<QString, QStringList> windowTexts(GameFixture& game) {
    game.windows.Form5.showWindow();
    std::map<QString, QStringList> texts{
        {"menu", menuTexts(game.form1.menuBar())},
        {"settings", settingsTexts(game.windows.Form4)},
        {"key binding", game.windows.Form3.M->toPlainText().split('\n')},
        {"control state", game.windows.Form5.M->toPlainText().split('\n')},
        {"AI help", {game.windows.Form6.Label1->text()}},
    };
    game.windows.Form5.closeWindow();
    return texts;
}

const QStringList russianMenu{"Игра",          "Новая",   "Пауза",
                              "Закончить",     "Выход",   "Настройки",
                              "Клавиатуры",    "Игры",    "Состояние управления игроков",
                              "Справка об ИИ", "1 игрок", "2 игрок"};

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    // Under English every window speaks English, and the controls keep their designed sizes.
    void englishWindows() {
        GameTranslations english = translationsFor("en_US.UTF-8");
        QCOMPARE(english.gameLanguage(), std::string("en"));
        english.install();
        GameFixture game;
        const std::map<QString, QStringList> expected{
            {"menu",
             {"&Game", "&New Game", "&Pause", "&End Game", "&Quit", "&Settings", "Player &Keys…",
              "&Game Options…", "Players' &Controls…", "&Help on Computer Players…", "Player 1",
              "Player 2"}},
            {"settings",
             {"Paddle speed", "Field color", "Ball speed", "Random", "Rising", "Fast rising",
              "Computer\u200a1", "Computer\u200a2", "Mouse 1", "Mouse 2", "Weak", "Medium",
              "Hard"}},
            {"key binding", {"Player 1:", " Up", " Down", "Player 2:", " Up", " Down"}},
            // Player 1 on Z and A, player 2 on the arrows: letters bear their Latin labels.
            {"control state",
             {"Player 1:", "Up: A", "Down: Z", "Player 2:", "Up: Up arrow", "Down: Down arrow"}},
            {"AI help",
             {"A weak computer player suits a random ball speed.\n"
              "A medium computer player does not suit a random ball speed.\n"
              "A hard computer player can be beaten only with a faster ball."}},
        };
        QCOMPARE(windowTexts(game), expected);
        QCOMPARE(game.windows.Form4.size(), QSize(172, 224));
        QCOMPARE(game.windows.Form3.size(), QSize(122, 91));
    }

    // A language whose catalogue lacks a text shows it in English, never in Russian: a German
    // catalogue of two menu items gives those in German and every other text in English.
    void partialCatalogueFallsBackToEnglish() {
        GameTranslations german(wantedLanguages({.lang = "de_DE.UTF-8"}),
                                {QStringLiteral(PARTIAL_CATALOGUES), QStringLiteral(":/i18n")});
        QCOMPARE(german.gameLanguage(), std::string("de"));
        QCOMPARE(german.translate("MainMenu", "Игра"), QStringLiteral("Spiel"));
        QCOMPARE(german.translate("MainMenu", "Пауза"), QStringLiteral("&Pause"));
        german.install();
        GameFixture game;
        const std::map<QString, QStringList> texts = windowTexts(game);
        QCOMPARE(texts.at("menu").mid(0, 3), (QStringList{"Spiel", "Neu", "&Pause"}));
        QCOMPARE(texts.at("settings").mid(0, 3),
                 (QStringList{"Paddle speed", "Field color", "Ball speed"}));
    }

    // The score caption is the player's name in the player's language, then the score.
    void englishScoreCaptions() {
        GameTranslations english = translationsFor("en_GB.UTF-8");
        english.install();
        GameFixture game;
        game.setScores(3, 12);
        const QList<QAction*> items = game.form1.menuBar()->actions();
        QCOMPARE(items.at(2)->text(), QString("Player 1: 3"));
        QCOMPARE(items.at(3)->text(), QString("Player 2: 12"));
    }

    // Russian, C and no locale at all give the game's own texts, byte for byte.
    void russianWindows_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::newRow("ru_RU") << QByteArray("ru_RU.UTF-8");
        QTest::newRow("C") << QByteArray("C");
        QTest::newRow("unset") << QByteArray();
    }
    void russianWindows() {
        QFETCH(QByteArray, locale);
        GameTranslations russian = translationsFor(locale.constData());
        QCOMPARE(russian.gameLanguage(), std::string("ru"));
        russian.install();
        GameFixture game;
        const std::map<QString, QStringList> texts = windowTexts(game);
        QCOMPARE(texts.at("menu"), russianMenu);
        QCOMPARE(texts.at("key binding"),
                 QStringList({"Игрок 1:", " ВВерх", " ВНиз", "Игрок 2:", " ВВерх", " ВНиз"}));
        QCOMPARE(texts.at("control state"),
                 QStringList({"1 игрок:", "Вверх>>Ф", "Вниз>>Я", "2 игрок:", "Вверх>>Вверх",
                              "Вниз>>Вниз"}));
        QCOMPARE(texts.at("settings").first(), QString("Скорость игроков"));
    }

    // Qt's own dialogs speak the desktop's language; the game's texts fall back to English.
    void qtDialogs_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("colourTitle");
        QTest::addColumn<QString>("gameLanguage");
        QTest::newRow("ru_RU") << QByteArray("ru_RU.UTF-8") << "Выбор цвета"
                               << "ru";
        QTest::newRow("C") << QByteArray("C") << "Выбор цвета"
                           << "ru";
        QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << "Select Color"
                               << "en";
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << "Farbauswahl"
                               << "en";
    }
    void qtDialogs() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, colourTitle);
        QFETCH(QString, gameLanguage);
        GameTranslations translations = translationsFor(locale.constData());
        translations.install();
        QCOMPARE(QString::fromStdString(translations.gameLanguage()), gameLanguage);
        QColorDialog dialog;
        QCOMPARE(dialog.windowTitle(), colourTitle);
    }

    // A desktop written right to left gets Qt's texts in its language, and the windows keep the
    // direction they were laid out in.
    void rightToLeftDesktopKeepsTheLayout() {
        GameTranslations arabic = translationsFor("ar_EG.UTF-8");
        QVERIFY(arabic.hasQtCatalogue());
        arabic.install();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(gameText("MainMenu", "Игра"), QString("&Game"));
    }

    // Key names in English: letters by their Latin labels, the rest in words where the game's own
    // names abbreviate, digits, F-keys and punctuation as they are.
    void englishKeyNames_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("A") << 30 << "A";
        QTest::newRow("Q") << 16 << "Q";
        QTest::newRow("M") << 50 << "M";
        QTest::newRow("comma") << 51 << ",";
        QTest::newRow("left Shift") << 42 << "Left Shift";
        QTest::newRow("left Ctrl") << 29 << "Left Ctrl";
        QTest::newRow("arrow") << 203 << "Left arrow";
        QTest::newRow("digit") << 2 << "1";
        QTest::newRow("F5") << 63 << "F5";
        QTest::newRow("Insert") << 210 << "Insert";
        QTest::newRow("Scroll Lock") << 70 << "Scroll Lock";
        QTest::newRow("Page Down") << 209 << "Page Down";
        QTest::newRow("keypad") << 156 << "Numpad Enter";
        QTest::newRow("pad up") << 240 << "Gamepad 1 Up";
        QTest::newRow("pad button") << 250 << "Gamepad 2 A";
        QTest::newRow("pad back") << 255 << "Gamepad 2 Back";
        QTest::newRow("no name") << 0 << "?????";
    }
    void englishKeyNames() {
        QFETCH(int, code);
        GameTranslations english = translationsFor("en_US.UTF-8");
        english.install();
        std::string text;
        KeyName(static_cast<std::uint8_t>(code), text, translatedText);
        QTEST(QString::fromStdString(text), "name");
    }

    // The message about a missing display is there before any application, in either language.
    void translatedWithoutAnApplication() {
        const GameTranslations english = translationsFor("en_US.UTF-8");
        QCOMPARE(english.translate("DisplayCheck", "%1: дисплей %2 недоступен."),
                 QString("%1: display %2 cannot be reached."));
        const GameTranslations russian = translationsFor("ru_RU.UTF-8");
        QCOMPARE(russian.translate("DisplayCheck", "%1: дисплей %2 недоступен."),
                 QString("%1: дисплей %2 недоступен."));
    }
};

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
