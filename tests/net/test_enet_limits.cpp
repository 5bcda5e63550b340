// ENet's limits as the game sets them, against a peer that keeps none of them: a packet over
// 4 KiB never arrives (and what follows it does), and no more than 64 KiB of packets wait to be
// handed over at once, whatever the peer sends.
#include "EnetConnection.h"
#include "RawEnetClient.h"

#include <QTest>

namespace {

struct Hosted {
    Hosted() {
        QString error;
        if (!connection.host(0, error))
            qFatal("%s", qPrintable(error));
        QObject::connect(&connection, &EnetConnection::received,
                         [this](EnetConnection::Link, EnetChannel, const QByteArray& bytes) {
                             arrived.push_back(bytes.size());
                         });
    }
    EnetConnection connection;
    std::vector<qsizetype> arrived;
};

// A raw client connected to the host.
bool connectTo(RawEnetClient& client, Hosted& hosted) {
    client.connect(hosted.connection.port());
    return QTest::qWaitFor(
        [&] {
            client.service();
            hosted.connection.service();
            return client.connected();
        },
        2000);
}

} // namespace

class EnetLimitsTest : public QObject {
    Q_OBJECT

private slots:
    void aPacketOverTheBoundNeverArrives_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("reliable");
        QTest::addColumn<bool>("arrives");
        for (const bool reliable : {false, true}) {
            const char* channel = reliable ? "reliable" : "unsequenced";
            QTest::addRow("%s, 4 KiB", channel) << 4096 << reliable << true;
            QTest::addRow("%s, 4 KiB and a byte", channel) << 4097 << reliable << false;
            QTest::addRow("%s, 32 KiB", channel) << (32 << 10) << reliable << false;
        }
    }
    void aPacketOverTheBoundNeverArrives() {
        QFETCH(int, size);
        QFETCH(bool, reliable);
        QFETCH(bool, arrives);
        Hosted hosted;
        RawEnetClient client;
        QVERIFY(connectTo(client, hosted));
        client.send(reliable ? 0 : 1, std::vector<std::uint8_t>(static_cast<std::size_t>(size)),
                    reliable);
        // A small packet after it, on a channel the big one cannot hold up.
        client.send(1, std::vector<std::uint8_t>(3), false);
        QVERIFY(QTest::qWaitFor(
            [&] {
                client.service();
                return std::find(hosted.arrived.begin(), hosted.arrived.end(), 3) !=
                       hosted.arrived.end();
            },
            2000));
        QTest::qWait(200);
        client.service();
        const bool bigArrived =
            std::find(hosted.arrived.begin(), hosted.arrived.end(), size) != hosted.arrived.end();
        QCOMPARE(bigArrived, arrives);
    }

    // Twenty packets of 4000 bytes sent while the host is not looking: once it looks, those
    // past 64 KiB are gone.
    void waitingPacketsAreBounded() {
        Hosted hosted;
        RawEnetClient client;
        QVERIFY(connectTo(client, hosted));
        QTest::qWait(100);
        hosted.connection.service();
        hosted.arrived.clear();
        constexpr std::size_t packets = 20;
        constexpr std::size_t bytes = 4000;
        for (std::size_t i = 0; i < packets; ++i)
            client.send(1, std::vector<std::uint8_t>(bytes), false);
        // Everything sent is in the host's socket before it looks.
        QTest::qSleep(100);
        hosted.connection.service();
        const std::size_t arrived = hosted.arrived.size();
        QVERIFY2(arrived >= 1 && arrived * bytes <= EnetConnection::maxWaitingBytes + bytes,
                 qPrintable(QString::number(arrived)));
    }
};

QTEST_GUILESS_MAIN(EnetLimitsTest)
#include "test_enet_limits.moc"
