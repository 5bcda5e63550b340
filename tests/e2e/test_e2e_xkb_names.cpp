// The key code table the keyboard sources read from a real X server's XKB key names: on Xvfb's own
// evdev numbering, and on a second Xvfb given xfree86's key codes, where the arrows and the right
// Ctrl have other codes and must still read as themselves when pressed.
#include "Deadlines.h"
#include "ScanCodes.h"
#include "X11KeyNames.h"
#include "X11KeymapSource.h"
#include "X11RawKeySource.h"
#include "XClient.h"
#include "XServer.h"
#include "XcbSupport.h"
#include "XkbKeyNames.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// The key names of the server's keymap by key code, as xkbcomp prints them; nothing if it fails.
std::optional<std::map<int, QString>> serverKeyNames(const XServer& server) {
    XClient x(server.environment());
    const auto keymap = x.run(QStringLiteral("xkbcomp"),
                              {QStringLiteral("-xkb"), server.display(), QStringLiteral("-")});
    if (!keymap)
        return std::nullopt;
    const QString text = QString::fromUtf8(*keymap);
    const qsizetype start = text.indexOf(QStringLiteral("xkb_keycodes"));
    const QString keycodes = text.mid(start, text.indexOf(QStringLiteral("};"), start) - start);
    static const QRegularExpression key(QStringLiteral(R"re(<([^>]+)>\s*=\s*(\d+)\s*;)re"));
    std::map<int, QString> names;
    for (const QRegularExpressionMatch& match : key.globalMatch(keycodes))
        names[match.captured(2).toInt()] = match.captured(1);
    return names;
}

// Whether the server's key map shows the key code held.
bool keycodeDown(xcb_connection_t* connection, int keycode) {
    xcb_query_keymap_reply_t* reply =
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    const bool down = reply != nullptr && (reply->keys[keycode / 8] & (1 << (keycode % 8))) != 0;
    std::free(reply);
    return down;
}

} // namespace

class XkbNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void evdevNumberingIsKeycodeLessEight();
    void xfree86NumberingByName();
    void xfree86KeysHeld_data();
    void xfree86KeysHeld();

private:
    XServer evdevServer_;
    XServer xfree86Server_;
    std::unique_ptr<XClient> xfree86_;
    XcbConnection xfree86Connection_;
};

void XkbNamesTest::initTestCase() {
    QStringList missing = XClient::missingPrograms();
    for (const char* program : {"setxkbmap", "xkbcomp"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            missing << QString::fromLatin1(program);
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(QStringLiteral(", "))));
    QString error;
    QVERIFY2(evdevServer_.start(&error), qPrintable(error));
    QVERIFY2(xfree86Server_.start(&error), qPrintable(error));
    xfree86_ = std::make_unique<XClient>(xfree86Server_.environment());
    QVERIFY2(xfree86_->run(QStringLiteral("setxkbmap"),
                           {QStringLiteral("-keycodes"), QStringLiteral("xfree86")}),
             qPrintable(xfree86_->error()));
    // The server takes the keymap only if its compiler accepts it: it must have, for the rest.
    const auto names = serverKeyNames(xfree86Server_);
    QVERIFY(names);
    QCOMPARE(names->at(98), QStringLiteral("UP"));
    QCOMPARE(names->at(109), QStringLiteral("RCTL"));
    xfree86Connection_ = connectToDisplay(xfree86Server_.display(), &error);
    QVERIFY2(xfree86Connection_, qPrintable(error));
}

void XkbNamesTest::evdevNumberingIsKeycodeLessEight() {
    const auto names = serverKeyNames(evdevServer_);
    QVERIFY(names);
    QString error;
    const XcbConnection connection = connectToDisplay(evdevServer_.display(), &error);
    QVERIFY2(connection, qPrintable(error));
    const KeycodeScanCodes table = keycodeScanCodesOfServer(connection.get());
    int keys = 0;
    for (const auto& [keycode, name] : *names) {
        QVERIFY2(table[std::size_t(keycode)] == scanCodeOfXkbKeycode(keycode).value_or(0),
                 qPrintable(QStringLiteral("<%1> at %2").arg(name).arg(keycode)));
        keys += table[std::size_t(keycode)] != 0 ? 1 : 0;
    }
    // A full PC keyboard's worth of named keys, not a handful.
    QVERIFY2(keys > 100, qPrintable(QString::number(keys)));
}

void XkbNamesTest::xfree86NumberingByName() {
    const KeycodeScanCodes table = keycodeScanCodesOfServer(xfree86Connection_.get());
    // Key code less 8 would give both no key at all.
    QCOMPARE(table[98], 200);
    QCOMPARE(table[109], 157);
    const auto names = serverKeyNames(xfree86Server_);
    QVERIFY(names);
    for (const auto& [keycode, name] : *names)
        if (const auto evdevCode = evdevCodeOfXkbKeyName(name.toStdString()))
            QVERIFY2(table[std::size_t(keycode)] == scanCodeOfEvdev(*evdevCode).value_or(0),
                     qPrintable(QStringLiteral("<%1> at %2").arg(name).arg(keycode)));
}

void XkbNamesTest::xfree86KeysHeld_data() {
    QTest::addColumn<bool>("raw");
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<int>("keycode");
    QTest::addColumn<int>("scanCode");
    for (const bool raw : {true, false}) {
        const char* source = raw ? "raw key events" : "key map";
        QTest::addRow("Up, %s", source) << raw << QStringLiteral("Up") << 98 << 200;
        QTest::addRow("right Ctrl, %s", source) << raw << QStringLiteral("Control_R") << 109 << 157;
    }
}

void XkbNamesTest::xfree86KeysHeld() {
    QFETCH(bool, raw);
    QFETCH(QString, keyName);
    QFETCH(int, keycode);
    QFETCH(int, scanCode);
    std::unique_ptr<KeyStateSource> source;
    if (raw) {
        const QByteArray testDisplay = qgetenv("DISPLAY");
        qputenv("DISPLAY", xfree86Server_.display().toLocal8Bit());
        source = X11RawKeySource::open();
        qputenv("DISPLAY", testDisplay);
    } else {
        source = std::make_unique<X11KeymapSource>(xfree86Connection_.get());
    }
    QVERIFY(source);
    source->setListening(true);
    const auto held = [&] {
        KeyStates states{};
        return source->readKeyStates(states) && states[std::size_t(scanCode)] != 0;
    };

    QVERIFY(!held());
    QVERIFY2(xfree86_->xdotool({QStringLiteral("keydown"), keyName}),
             qPrintable(xfree86_->error()));
    const auto release = qScopeGuard([&] {
        xfree86_->xdotool({QStringLiteral("keyup"), keyName});
    });
    // xdotool presses the key code the keymap gives the key.
    QTRY_VERIFY_WITH_TIMEOUT(keycodeDown(xfree86Connection_.get(), keycode),
                             Deadlines::reactionTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(held(), Deadlines::reactionTimeoutMs);
    QVERIFY2(xfree86_->xdotool({QStringLiteral("keyup"), keyName}), qPrintable(xfree86_->error()));
    QTRY_VERIFY_WITH_TIMEOUT(!held(), Deadlines::reactionTimeoutMs);
}

QTEST_GUILESS_MAIN(XkbNamesTest)
#include "test_e2e_xkb_names.moc"
