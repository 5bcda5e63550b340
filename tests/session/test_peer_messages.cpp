// The greeting, refusal, rejection, goodbye and the local network's question and answer: each
// survives the trip, and the decoders refuse what is out of range; names are plain text.
#include "PeerMessages.h"

#include <QTest>

namespace {

Hello hostHello() {
    Hello hello;
    hello.role = PeerRole::Host;
    hello.nonce = 0x1112131415161718ULL;
    hello.name = "Аня";
    hello.match = {.seed = 0x0102030405060708ULL,
                   .width = 742,
                   .height = 498,
                   .paddleSpeed = 7,
                   .ballSpeedMode = FastIncreasingSpeed};
    return hello;
}

// The host's greeting with one byte set; -1 leaves it as it is.
std::vector<std::uint8_t> hostHelloWith(int offset, std::uint8_t value) {
    std::vector<std::uint8_t> bytes = encodeHello(hostHello());
    if (offset >= 0)
        bytes[static_cast<std::size_t>(offset)] = value;
    return bytes;
}

} // namespace

class PeerMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void messagesSurviveTheTrip() {
        QVERIFY(decodeHello(encodeHello(hostHello())) == hostHello());
        Hello guest;
        guest.nonce = hostHello().nonce;
        QVERIFY(decodeHello(encodeHello(guest)) == guest);
        QCOMPARE(decodeRefusal(encodeRefusal()), std::optional<std::uint16_t>(protocolVersion));
        for (const Rejection why : {Rejection::Busy, Rejection::Greeting})
            QCOMPARE(decodeRejection(encodeRejection(why)), std::optional<Rejection>(why));
        QVERIFY(isGoodbye(encodeGoodbye()));
        QVERIFY(isGameQuestion(encodeGameQuestion()));
        QVERIFY(!isGoodbye(encodeGameQuestion()));
        const GameOnOffer offer{.port = 27960, .name = "host"};
        QVERIFY(decodeGameOnOffer(encodeGameOnOffer(offer)) == offer);
    }

    void greetingsOutOfRangeAreRefused_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        // Kind at 0, "MYCB" at 1–4, protocol at 5–6, role at 7, nonce at 8–15, name length at 16
        // and six bytes of name, then the seed at 23, width at 31, height at 35, paddle speed at
        // 39, mode at 40.
        QTest::newRow("as sent") << -1 << 0 << true;
        QTest::newRow("another kind") << 0 << 0x12 << false;
        QTest::newRow("another magic") << 1 << int('X') << false;
        QTest::newRow("another protocol") << 5 << protocolVersion + 1 << false;
        QTest::newRow("an older protocol") << 5 << protocolVersion - 1 << false;
        QTest::newRow("a third role") << 7 << 2 << false;
        QTest::newRow("a name longer than its bytes") << 16 << 60 << false;
        QTest::newRow("a name cut inside a character") << 16 << 5 << false;
        QTest::newRow("a negative width") << 34 << 0x80 << false;
        QTest::newRow("height past the bound") << 37 << 1 << false;
        QTest::newRow("width past the bound") << 34 << 0x40 << false;
        QTest::newRow("paddle speed 0") << 39 << 0 << false;
        QTest::newRow("speed mode 4") << 40 << 4 << false;
    }
    void greetingsOutOfRangeAreRefused() {
        QFETCH(int, offset);
        QFETCH(int, value);
        const std::vector<std::uint8_t> bytes =
            hostHelloWith(offset, static_cast<std::uint8_t>(value));
        QTEST(decodeHello(bytes).has_value(), "accepted");
    }

    // A greeting of another protocol can still be read for its version, to refuse it by name.
    void anotherProtocolIsKnownAsSuch() {
        const std::vector<std::uint8_t> bytes = hostHelloWith(5, protocolVersion + 1);
        QCOMPARE(helloProtocol(bytes), std::optional<std::uint16_t>(protocolVersion + 1));
        QVERIFY(!decodeHello(bytes));
        std::vector<std::uint8_t> longer = encodeHello(hostHello());
        longer.push_back(0);
        QVERIFY(!decodeHello(longer));
        Hello guest;
        std::vector<std::uint8_t> guestWithMatch = encodeHello(guest);
        guestWithMatch.resize(guestWithMatch.size() + 18);
        QVERIFY(!decodeHello(guestWithMatch));
    }

    void namesArePlainText_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("none") << QByteArray() << true;
        QTest::newRow("Latin") << QByteArray("Ann") << true;
        QTest::newRow("32 Cyrillic letters") << QString(32, QChar(0x44F)).toUtf8() << true;
        QTest::newRow("33 letters") << QByteArray(33, 'a') << false;
        QTest::newRow("an emoji") << QByteArray("\xF0\x9F\x8F\x93") << true;
        QTest::newRow("a tab") << QByteArray("a\tb") << false;
        QTest::newRow("a newline") << QByteArray("a\nb") << false;
        QTest::newRow("DEL") << QByteArray("a\x7F") << false;
        QTest::newRow("a C1 control") << QByteArray("a\xC2\x85") << false;
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << false;
        QTest::newRow("U+001F") << QByteArray("a\x1F") << false;
        QTest::newRow("a space") << QByteArray("a b") << true;
        QTest::newRow("U+0080") << QByteArray("a\xC2\x80") << false;
        QTest::newRow("U+009F") << QByteArray("a\xC2\x9F") << false;
        QTest::newRow("a no-break space") << QByteArray("a\xC2\xA0") << true;
        QTest::newRow("U+2028 line separator") << QByteArray("a\xE2\x80\xA8") << false;
        QTest::newRow("U+2029 paragraph separator") << QByteArray("a\xE2\x80\xA9") << false;
        QTest::newRow("U+2027 hyphenation point") << QByteArray("a\xE2\x80\xA7") << true;
        // Every character that changes the direction of the text around it: marks, embeddings,
        // overrides and isolates, with the characters beside them, which stay.
        QTest::newRow("U+061B Arabic semicolon") << QByteArray("a\xD8\x9B") << true;
        QTest::newRow("U+061C Arabic letter mark") << QByteArray("a\xD8\x9C") << false;
        QTest::newRow("U+200D zero-width joiner") << QByteArray("a\xE2\x80\x8D") << true;
        QTest::newRow("U+200E left-to-right mark") << QByteArray("a\xE2\x80\x8E") << false;
        QTest::newRow("U+200F right-to-left mark") << QByteArray("a\xE2\x80\x8F") << false;
        QTest::newRow("U+202A left-to-right embedding") << QByteArray("a\xE2\x80\xAA") << false;
        QTest::newRow("U+202B right-to-left embedding") << QByteArray("a\xE2\x80\xAB") << false;
        QTest::newRow("U+202C pop directional formatting") << QByteArray("a\xE2\x80\xAC") << false;
        QTest::newRow("U+202D left-to-right override") << QByteArray("a\xE2\x80\xAD") << false;
        QTest::newRow("U+202E right-to-left override") << QByteArray("a\xE2\x80\xAE") << false;
        QTest::newRow("U+202F narrow no-break space") << QByteArray("a\xE2\x80\xAF") << true;
        QTest::newRow("U+2066 left-to-right isolate") << QByteArray("a\xE2\x81\xA6") << false;
        QTest::newRow("U+2067 right-to-left isolate") << QByteArray("a\xE2\x81\xA7") << false;
        QTest::newRow("U+2068 first strong isolate") << QByteArray("a\xE2\x81\xA8") << false;
        QTest::newRow("U+2069 pop directional isolate") << QByteArray("a\xE2\x81\xA9") << false;
        QTest::newRow("an overlong slash") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("a cut character") << QByteArray("\xD1") << false;
        QTest::newRow("a stray continuation") << QByteArray("\x80") << false;
        QTest::newRow("markup stays text") << QByteArray("<b>x</b>") << true;
    }
    void namesArePlainText() {
        QFETCH(QByteArray, name);
        QTEST(
            isPlainName(std::string_view(name.constData(), static_cast<std::size_t>(name.size()))),
            "plain");
    }

    void offersOutOfRangeAreRefused() {
        std::vector<std::uint8_t> bytes = encodeGameOnOffer({.port = 1, .name = ""});
        QVERIFY(decodeGameOnOffer(bytes));
        bytes[7] = 0; // port 0
        QVERIFY(!decodeGameOnOffer(bytes));
        QVERIFY(!decodeGameOnOffer(encodeGameOnOffer({.port = 5, .name = "a\nb"})));
    }

    // A rejection names one of its two reasons, in exactly its bytes.
    void rejectionsOutOfRangeAreRefused() {
        std::vector<std::uint8_t> bytes = encodeRejection(Rejection::Busy);
        for (const std::uint8_t why : {0, 3, 0xFF}) {
            bytes.back() = why;
            QVERIFY(!decodeRejection(bytes));
        }
        bytes = encodeRejection(Rejection::Greeting);
        bytes.push_back(0);
        QVERIFY(!decodeRejection(bytes));
        QVERIFY(!decodeRejection(encodeGoodbye()));
    }
};

QTEST_APPLESS_MAIN(PeerMessagesTest)
#include "test_peer_messages.moc"
