// The addresses the game reads and asks at: typed IPv4 addresses parsed as dotted decimal only,
// the local network's broadcast addresses as the system lists them, and a host's name looked up off
// the GUI thread with only the newest question answered. Nothing is sent anywhere: the names looked
// up are numeric or in /etc/hosts.
#include "GameFinder.h"
#include "HostLookup.h"
#include "Ipv4Address.h"

#include <QNetworkInterface>
#include <QTest>

#include <optional>

using Found = std::optional<std::uint32_t>;

class AddressesTest : public QObject {
    Q_OBJECT

private slots:
    void typedAddresses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Found>("parsed");
        QTest::newRow("loopback") << "127.0.0.1" << Found(0x7F000001);
        QTest::newRow("white space around") << " \t192.168.10.255\n" << Found(0xC0A80AFF);
        QTest::newRow("all ones") << "255.255.255.255" << Found(0xFFFFFFFF);
        QTest::newRow("all zeros") << "0.0.0.0" << Found(0);
        QTest::newRow("a part above 255") << "256.0.0.1" << Found();
        QTest::newRow("three parts") << "127.0.1" << Found();
        QTest::newRow("five parts") << "1.2.3.4.5" << Found();
        QTest::newRow("hexadecimal") << "0x7f.0.0.1" << Found();
        QTest::newRow("a name") << "localhost" << Found();
        QTest::newRow("IPv6") << "::1" << Found();
        QTest::newRow("nothing") << "" << Found();
        QTest::newRow("text after it") << "1.2.3.4 x" << Found();
        QTest::newRow("a zero character after it") << QString::fromUtf8("1.2.3.4\0x", 9) << Found();
        QTest::newRow("Arabic-Indic digits")
            << QStringLiteral("\u0661.\u0662.\u0663.\u0664") << Found();
    }
    void typedAddresses() {
        QFETCH(QString, text);
        QTEST(parseIpv4(text), "parsed");
    }

    void addressesAsText_data() {
        QTest::addColumn<std::uint32_t>("address");
        QTest::addColumn<QString>("text");
        QTest::newRow("loopback") << std::uint32_t{0x7F000001} << "127.0.0.1";
        QTest::newRow("a broadcast address") << std::uint32_t{0xC0A80AFF} << "192.168.10.255";
        QTest::newRow("all zeros") << std::uint32_t{0} << "0.0.0.0";
    }
    void addressesAsText() {
        QFETCH(std::uint32_t, address);
        QTEST(ipv4Text(address), "text");
    }

    // This machine's loopback, then each interface's IPv4 broadcast address once, as Qt's own
    // list of interfaces tells them.
    void theLocalNetworkIsEveryBroadcastAddress() {
        QStringList expected{QStringLiteral("127.0.0.1")};
        for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
            if (!(interface.flags() & QNetworkInterface::IsUp) ||
                !(interface.flags() & QNetworkInterface::CanBroadcast))
                continue;
            for (const QNetworkAddressEntry& entry : interface.addressEntries())
                if (entry.broadcast().protocol() == QAbstractSocket::IPv4Protocol &&
                    !expected.contains(entry.broadcast().toString()))
                    expected << entry.broadcast().toString();
        }
        QCOMPARE(GameFinder::localNetwork(), expected);
    }

    void namesLookedUp_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Found>("found");
        QTest::newRow("in /etc/hosts") << "localhost" << Found(0x7F000001);
        QTest::newRow("a shortened address") << "127.1" << Found(0x7F000001);
        QTest::newRow("IPv6 only") << "::1" << Found();
        QTest::newRow("no name") << "" << Found();
    }
    void namesLookedUp() {
        QFETCH(QString, name);
        QObject context;
        HostLookup lookup(&context);
        std::optional<Found> answer;
        lookup.lookUp(name, [&](Found found) { answer = found; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
        QTEST(*answer, "found");
    }

    // Only the newest question is answered, and nothing once the lookup is gone; its answer
    // comes on the asking thread.
    void onlyTheNewestQuestionIsAnswered() {
        QObject context;
        std::vector<QString> answered;
        {
            HostLookup gone(&context);
            gone.lookUp(QStringLiteral("localhost"), [&](Found) { answered.push_back("gone"); });
        }
        HostLookup lookup(&context);
        lookup.lookUp(QStringLiteral("localhost"), [&](Found) { answered.push_back("older"); });
        lookup.lookUp(QStringLiteral("127.1"), [&](Found found) {
            QCOMPARE(QThread::currentThread(), context.thread());
            answered.push_back(found ? ipv4Text(*found) : QString());
        });
        QTRY_VERIFY_WITH_TIMEOUT(!answered.empty(), 5000);
        // Time for a late answer to come, were one to come.
        QTest::qWait(200);
        QCOMPARE(answered, std::vector<QString>{"127.0.0.1"});
    }
};

QTEST_GUILESS_MAIN(AddressesTest)
#include "test_addresses.moc"
