// X key codes to scan codes by XKB key names: against xkeyboard-config's own keycodes files, the
// evdev numbering and the older xfree86 one, and for single keys named, aliased or not named.
#include "KeyName.h"
#include "PadCodes.h"
#include "ScanCodes.h"
#include "XkbKeyNames.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {

const QString keycodesFolder = QStringLiteral("/usr/share/X11/xkb/keycodes/");

XkbKeyName keyName(const QString& text) {
    XkbKeyName name{};
    const QByteArray latin = text.toLatin1();
    std::copy_n(latin.constData(), std::min<qsizetype>(latin.size(), 4), name.begin());
    return name;
}

QString textOf(const XkbKeyName& name) {
    return QString::fromLatin1(name.data(),
                               qsizetype(std::find(name.begin(), name.end(), '\0') - name.begin()));
}

// The key names of a keycodes file as a server holds them once it has loaded it.
struct KeycodeNames {
    std::array<XkbKeyName, 256> names{};
    std::vector<XkbKeyAlias> aliases;
};

// Reads `section` of the keycodes file `file`, and the sections it includes; false if any of them
// is missing.
bool readKeycodes(const QString& file, const QString& section, KeycodeNames& read) {
    QFile source(keycodesFolder + file);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QString text = QString::fromUtf8(source.readAll());
    text.remove(QRegularExpression(QStringLiteral("//[^\n]*")));
    const QRegularExpression sectionStart(
        QStringLiteral(R"re(xkb_keycodes\s+"%1"\s*\{)re").arg(QRegularExpression::escape(section)));
    const QRegularExpressionMatch start = sectionStart.match(text);
    if (!start.hasMatch())
        return false;
    const qsizetype end = text.indexOf(QStringLiteral("};"), start.capturedEnd());
    const QString body = text.mid(start.capturedEnd(), end - start.capturedEnd());

    static const QRegularExpression include(QStringLiteral(R"re(include\s+"(\w+)\((\w+)\)")re"));
    for (const QRegularExpressionMatch& match : include.globalMatch(body))
        if (!readKeycodes(match.captured(1), match.captured(2), read))
            return false;
    static const QRegularExpression key(QStringLiteral(R"re(<([^>]+)>\s*=\s*(\d+)\s*;)re"));
    for (const QRegularExpressionMatch& match : key.globalMatch(body)) {
        const int keycode = match.captured(2).toInt();
        if (keycode < 256)
            read.names[std::size_t(keycode)] = keyName(match.captured(1));
    }
    static const QRegularExpression alias(
        QStringLiteral(R"re(alias\s+<([^>]+)>\s*=\s*<([^>]+)>\s*;)re"));
    for (const QRegularExpressionMatch& match : alias.globalMatch(body))
        read.aliases.push_back({keyName(match.captured(2)), keyName(match.captured(1))});
    return true;
}

bool hasKeyName(std::uint8_t scanCode) {
    std::string name;
    KeyName(scanCode, name);
    return name != "?????" && scanCode < firstPadCode;
}

} // namespace

class XkbKeyNamesTest : public QObject {
    Q_OBJECT

private slots:
    void evdevNamesAreKeycodeLessEight();
    void everyNamedKeyOnce_data();
    void everyNamedKeyOnce();
    void oneKey_data();
    void oneKey();
};

// Every name the table knows stands for the key the evdev numbering puts at that code, and every
// named key code the numbering gives a scan code has a name the table knows.
void XkbKeyNamesTest::evdevNamesAreKeycodeLessEight() {
    KeycodeNames evdev;
    if (!readKeycodes(QStringLiteral("evdev"), QStringLiteral("evdev"), evdev))
        QSKIP("xkeyboard-config's evdev key codes are not installed");
    for (std::uint32_t keycode = 0; keycode < 256; ++keycode) {
        const XkbKeyName& name = evdev.names[keycode];
        std::vector<QString> allNames{textOf(name)};
        for (const XkbKeyAlias& alias : evdev.aliases)
            if (alias.real == name)
                allNames.push_back(textOf(alias.alias));
        bool known = false;
        for (const QString& each : allNames) {
            const auto evdevCode = evdevCodeOfXkbKeyName(each.toStdString());
            QVERIFY2(!evdevCode || *evdevCode + 8 == keycode,
                     qPrintable(QStringLiteral("<%1> is key code %2").arg(each).arg(keycode)));
            known = known || evdevCode.has_value();
        }
        QVERIFY2(known || textOf(name).isEmpty() || !scanCodeOfXkbKeycode(keycode),
                 qPrintable(QStringLiteral("<%1> is not known").arg(textOf(name))));
    }

    const KeycodeScanCodes byRule = evdevKeycodeScanCodes();
    QVERIFY(keycodeScanCodesOfXkbNames(evdev.names, evdev.aliases) == byRule);
    for (std::uint32_t keycode = 0; keycode < 256; ++keycode)
        QCOMPARE(byRule[keycode], scanCodeOfXkbKeycode(keycode).value_or(0));
}

void XkbKeyNamesTest::everyNamedKeyOnce_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("upKeycode");
    QTest::addColumn<int>("rightCtrlKeycode");
    QTest::newRow("evdev") << "evdev"
                           << "evdev" << 111 << 105;
    // The keys with E0 prefixes have other codes there: the evdev numbering would misread them.
    QTest::newRow("xfree86") << "xfree86"
                             << "xfree86" << 98 << 109;
}

// Each key the players can bind is at exactly one key code: none is lost, and no key the names do
// not know is read as one of them.
void XkbKeyNamesTest::everyNamedKeyOnce() {
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(int, upKeycode);
    QFETCH(int, rightCtrlKeycode);
    KeycodeNames read;
    if (!readKeycodes(file, section, read))
        QSKIP("xkeyboard-config's key codes are not installed");
    const KeycodeScanCodes table = keycodeScanCodesOfXkbNames(read.names, read.aliases);
    QCOMPARE(table[std::size_t(upKeycode)], 200);
    QCOMPARE(table[std::size_t(rightCtrlKeycode)], 157);

    std::array<int, 256> keycodesOf{};
    for (const std::uint8_t scanCode : table) {
        QVERIFY2(scanCode < firstPadCode, "a key reads as a gamepad");
        ++keycodesOf[scanCode];
    }
    int namedKeys = 0;
    for (int scanCode = 1; scanCode < 256; ++scanCode) {
        if (!hasKeyName(std::uint8_t(scanCode)))
            continue;
        ++namedKeys;
        QVERIFY2(keycodesOf[std::size_t(scanCode)] == 1,
                 qPrintable(QStringLiteral("scan code %1 is at %2 key codes")
                                .arg(scanCode)
                                .arg(keycodesOf[std::size_t(scanCode)])));
    }
    QCOMPARE(namedKeys, 102);
}

void XkbKeyNamesTest::oneKey_data() {
    QTest::addColumn<int>("keycode");
    QTest::addColumn<QString>("name");
    // Each alias as "alias real".
    QTest::addColumn<QStringList>("aliases");
    QTest::addColumn<int>("scanCode");
    QTest::newRow("Up at xfree86's code") << 98 << "UP" << QStringList{} << 200;
    QTest::newRow("right Ctrl at xfree86's code") << 109 << "RCTL" << QStringList{} << 157;
    QTest::newRow("a name of four letters") << 10 << "AE01" << QStringList{} << 2;
    QTest::newRow("evdev's alias of the left Win key") << 200 << "LMTA" << QStringList{} << 219;
    QTest::newRow("an unknown name: key code less 8") << 111 << "XXXX" << QStringList{} << 200;
    QTest::newRow("no name: key code less 8") << 38 << "" << QStringList{} << 30;
    QTest::newRow("an unknown name, no key by number") << 128 << "I128" << QStringList{} << 0;
    QTest::newRow("no key below 8") << 5 << "" << QStringList{} << 0;
    QTest::newRow("known by its alias") << 98 << "K098" << QStringList{"MENU K098"} << 221;
    QTest::newRow("the first known alias")
        << 98 << "K098" << QStringList{"ZZZZ K098", "HOME K098", "END K098"} << 199;
    QTest::newRow("an alias of another key") << 98 << "K098" << QStringList{"MENU K099"} << 0;
    QTest::newRow("the own name before an alias") << 98 << "UP" << QStringList{"MENU UP"} << 200;
}

void XkbKeyNamesTest::oneKey() {
    QFETCH(int, keycode);
    QFETCH(QString, name);
    QFETCH(QStringList, aliases);
    QFETCH(int, scanCode);
    std::array<XkbKeyName, 256> names{};
    names[std::size_t(keycode)] = keyName(name);
    std::vector<XkbKeyAlias> aliasList;
    for (const QString& alias : aliases)
        aliasList.push_back({keyName(alias.section(' ', 1)), keyName(alias.section(' ', 0, 0))});
    QCOMPARE(keycodeScanCodesOfXkbNames(names, aliasList)[std::size_t(keycode)], scanCode);
}

QTEST_APPLESS_MAIN(XkbKeyNamesTest)
#include "test_xkb_key_names.moc"
