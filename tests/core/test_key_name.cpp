// Key names for all 256 scan codes, the gamepads' sixteen among them.
#include "KeyName.h"

#include <QTest>
#include <map>

namespace {

// The named keys, by scan code; every other code is "?????".
const std::map<int, QString>& namedKeys() {
    // Built once, on the first call, by the lambda called on the spot; later calls return the same
    // map, so iterators from separate calls can be compared.
    static const std::map<int, QString> names = [] {
        std::map<int, QString> n;
        // The remainder puts 0 after 9: code 2 gives 1, code 10 gives 9 and code 11 gives 10 % 10
        // = 0.
        for (int code = 2; code <= 11; ++code)
            n[code] = QString::number((code - 1) % 10);
        // Position in the string sets the code, so the order matters: twelve letters fill 16 to
        // 27, the next row 30 to 41 and the last 44 to 52.
        const QStringList row1 = QString("Й Ц У К Е Н Г Ш Щ З Х Ъ").split(' ');
        for (int i = 0; i < row1.size(); ++i)
            n[16 + i] = row1[i];
        const QStringList row2 = QString("Ф Ы В А П Р О Л Д Ж Э Ё").split(' ');
        for (int i = 0; i < row2.size(); ++i)
            n[30 + i] = row2[i];
        const QStringList row3 = QString("Я Ч С М И Т Ь Б Ю").split(' ');
        for (int i = 0; i < row3.size(); ++i)
            n[44 + i] = row3[i];
        // Covers codes 59 to 68; F11 and F12 do not follow on and are listed below at 87 and 88.
        for (int f = 1; f <= 10; ++f)
            n[58 + f] = QString("F%1").arg(f);
        const std::pair<int, const char*> others[] = {
            {1, "ESC"},
            {12, "-"},
            {13, "+"},
            {14, "BackSpace"},
            {15, "TAB"},
            {28, "ENTER"},
            {29, "левые CTRL"},
            {42, "левый SHIFT"},
            {43, "\\"},
            {53, "/"},
            {54, "правый SHIFT"},
            {55, "NUM *"},
            {56, "левый ALT"},
            {57, "SPACE"},
            {58, "CapsLock"},
            {69, "NumLock"},
            {70, "ScrolLock"},
            {71, "NUM 7"},
            {72, "NUM 8"},
            {73, "NUM 9"},
            {74, "NUM -"},
            {75, "NUM 4"},
            {76, "NUM 5"},
            {77, "NUM 6"},
            {78, "NUM +"},
            {79, "NUM 1"},
            {80, "NUM 2"},
            {81, "NUM 3"},
            {82, "NUM 0"},
            {83, "NUM ."},
            {87, "F11"},
            {88, "F12"},
            {156, "NUM ENTER"},
            {157, "правый CTRL"},
            {181, "NUM /"},
            {197, "PAUSE"},
            {199, "HOME"},
            {200, "Вверх"},
            {201, "PGUP"},
            {203, "Влево"},
            {205, "Вправо"},
            {207, "END"},
            {208, "Вниз"},
            {209, "PGDOWN"},
            {210, "INC"},
            {211, "DEL"},
            {219, "левый ПУСК"},
            {220, "правый ПУСК"},
            {221, "меню СВОЙСТВ"},
        };
        for (const auto& [code, name] : others)
            n[code] = QString::fromUtf8(name);
        // Eight inputs for each of two pads fill 240 to 255. For i = 11, code 251, the pad is 11 /
        // 8 + 1 = 2 and the input is padInputs[3], giving "Пульт 2 B".
        const QStringList padInputs = QString("вверх вниз A B X Y старт назад").split(' ');
        for (int i = 0; i < 16; ++i)
            n[240 + i] = QString("Пульт %1 %2").arg(i / 8 + 1).arg(padInputs[i % 8]);
        return n;
    }();
    return names;
}

} // namespace

// Compares KeyName with a table built independently in namedKeys(), then checks the script of the
// lookalike letters separately, since a Latin letter typed by mistake in both places would still
// compare equal.
class KeyNameTest : public QObject {
    Q_OBJECT

private slots:
    void everyCode_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the
        // loop.
        for (int code = 0; code < 256; ++code) {
            const auto named = namedKeys().find(code);
            QTest::addRow("%d", code)
                << code << (named == namedKeys().end() ? QString("?????") : named->second);
        }
    }
    void everyCode() {
        QFETCH(int, code);
        // Starts non-empty so that a KeyName that appended, or left the text alone for an unnamed
        // code, would fail.
        std::string text = "left over";
        KeyName(static_cast<std::uint8_t>(code), text);
        QTEST(QString::fromStdString(text), "name");
    }

    // Letters that look Latin are Cyrillic.
    void lookalikeLettersAreCyrillic() {
        // In the rows above these codes are Е, Н, В, А, Р, О, С, М and Т.
        for (int code : {20, 21, 32, 33, 35, 36, 46, 47, 49}) {
            std::string text;
            KeyName(static_cast<std::uint8_t>(code), text);
            const QString name = QString::fromStdString(text);
            // Counted after conversion to QString, where such a letter is one unit; in the UTF-8
            // std::string it takes two bytes.
            QCOMPARE(name.size(), 1);
            // The loop has no data rows to name a failure, so the message carries the scan code.
            QVERIFY2(name[0].script() == QChar::Script_Cyrillic, qPrintable(QString::number(code)));
        }
    }
};

QTEST_APPLESS_MAIN(KeyNameTest)
#include "test_key_name.moc"
