// Which languages the locale variables ask for, most wanted first.
#include "LanguageChoice.h"

#include <QTest>

// Feeds sets of locale variables to wantedLanguages and compares the list it returns, order
// included. Each row of wanted_data is one case that wanted() runs; variables a row does not name
// keep their defaults. The rows cover the fallback, the trimming of locale names, the precedence
// between variables and the names passed over. Both column types are declared to Qt's type system
// so that rows can carry them.
Q_DECLARE_METATYPE(LocaleVariables)
Q_DECLARE_METATYPE(std::vector<std::string>)

class LanguageChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void wanted_data() {
        QTest::addColumn<LocaleVariables>("variables");
        QTest::addColumn<std::vector<std::string>>("wanted");
        using Wanted = std::vector<std::string>;
        // With no variable set the answer is Russian, the same as for the C locale and its
        // variants below.
        QTest::newRow("nothing set") << LocaleVariables{} << Wanted{"ru"};
        QTest::newRow("C") << LocaleVariables{.lang = "C"} << Wanted{"ru"};
        QTest::newRow("POSIX") << LocaleVariables{.lang = "POSIX"} << Wanted{"ru"};
        QTest::newRow("C.UTF-8") << LocaleVariables{.lang = "C.UTF-8"} << Wanted{"ru"};
        // Russian comes out as plain "ru" with no "ru_RU" before it, whatever the territory.
        QTest::newRow("Russian") << LocaleVariables{.lang = "ru_RU.UTF-8"} << Wanted{"ru"};
        QTest::newRow("Russian of Ukraine")
            << LocaleVariables{.lang = "ru_UA.UTF-8"} << Wanted{"ru"};
        // The encoding after the dot is cut off; the name with its territory comes first, then the
        // bare language.
        QTest::newRow("English") << LocaleVariables{.lang = "en_US.UTF-8"} << Wanted{"en_US", "en"};
        QTest::newRow("modifier") << LocaleVariables{.lang = "sr_RS.UTF-8@latin"}
                                  << Wanted{"sr_RS", "sr"};
        QTest::newRow("language only") << LocaleVariables{.lang = "de"} << Wanted{"de"};
        // LC_ALL outweighs LC_MESSAGES, which outweighs LANG.
        QTest::newRow("LC_MESSAGES over LANG")
            << LocaleVariables{.lcMessages = "fr_FR.UTF-8", .lang = "ru_RU.UTF-8"}
            << Wanted{"fr_FR", "fr"};
        QTest::newRow("LC_ALL over both")
            << LocaleVariables{.lcAll = "ru_RU.UTF-8", .lcMessages = "fr_FR.UTF-8", .lang = "de_DE"}
            << Wanted{"ru"};
        // C in LC_ALL counts as a set value: it decides the outcome and does not let LANG through.
        QTest::newRow("LC_ALL C over LANG")
            << LocaleVariables{.lcAll = "C", .lang = "en_US.UTF-8"} << Wanted{"ru"};
        // LANGUAGE lists the languages in order, unless the locale is C.
        QTest::newRow("LANGUAGE on an English desktop")
            << LocaleVariables{.language = "ru", .lang = "en_US.UTF-8"} << Wanted{"ru"};
        // "pt" appears once, although it is also the bare language of "pt_BR".
        QTest::newRow("LANGUAGE list")
            << LocaleVariables{.language = "pt_BR:pt:en", .lang = "pt_BR.UTF-8"}
            << Wanted{"pt_BR", "pt", "en"};
        QTest::newRow("LANGUAGE with empty items")
            << LocaleVariables{.language = ":de::", .lang = "en_US.UTF-8"} << Wanted{"de"};
        // A LANGUAGE that yields no language falls back to the locale, here LANG.
        QTest::newRow("LANGUAGE of nothing but C")
            << LocaleVariables{.language = "C", .lang = "en_US.UTF-8"} << Wanted{"en_US", "en"};
        // A name that is no language (it would become part of a file's path) is passed over.
        QTest::newRow("LANGUAGE with a path")
            << LocaleVariables{.language = "../../tmp/x:de", .lang = "en_US.UTF-8"} << Wanted{"de"};
        // The result is empty, not "ru": the Russian fallback is for an unset or C locale, not for
        // a refused name.
        QTest::newRow("LANG with a path") << LocaleVariables{.lang = "/tmp/x/en_US"} << Wanted{};
        QTest::newRow("LANGUAGE under the C locale")
            << LocaleVariables{.language = "en", .lang = "C"} << Wanted{"ru"};
    }
    void wanted() {
        QFETCH(LocaleVariables, variables);
        QFETCH(std::vector<std::string>, wanted);
        QCOMPARE(wantedLanguages(variables), wanted);
    }
};

QTEST_APPLESS_MAIN(LanguageChoiceTest)
#include "test_language_choice.moc"
