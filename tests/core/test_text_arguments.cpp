// Words put into a translated text at its marks, wherever the translation moved them.
#include "TextArguments.h"

#include <QTest>

class TextArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    void withArguments_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("in order") << QByteArray("%1 и %2") << QByteArray("one и two");
        QTest::newRow("moved by a translation") << QByteArray("%2, %1") << QByteArray("two, one");
        QTest::newRow("twice") << QByteArray("%1 %1") << QByteArray("one one");
        QTest::newRow("no such word") << QByteArray("%3 %0") << QByteArray("%3 %0");
        QTest::newRow("percent at the end") << QByteArray("100%") << QByteArray("100%");
        QTest::newRow("unknown mark before a known") << QByteArray("%3%2") << QByteArray("%3two");
    }
    void withArguments() {
        QFETCH(QByteArray, text);
        const std::string filled = ::withArguments(text.toStdString(), {"one", "two"});
        QTEST(QByteArray::fromStdString(filled), "expected");
    }

    // A word that holds a mark itself, as a joystick's name may, stays as it is.
    void wordsAreNotSearched() {
        QCOMPARE(::withArguments("«%1» %2", {"pad %2", "x"}), std::string("«pad %2» x"));
    }
};

QTEST_APPLESS_MAIN(TextArgumentsTest)
#include "test_text_arguments.moc"
