// The command line: no arguments play on this machine; --host and --join with their options make a
// network game; anything else, and every option out of place or out of range, is refused with
// status 2 before a window opens; --help answers with status 0.
#include "CommandLine.h"

#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Status 0 belongs to the help row alone; the others expect 2.
    void refusedOrHelped_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("help") << QStringList{"--help"} << 0;
        QTest::newRow("unknown option") << QStringList{"--fullscreen"} << 2;
        QTest::newRow("a word alone") << QStringList{"play"} << 2;
        QTest::newRow("host and join") << QStringList{"--host", "--join"} << 2;
        // Port 5000 and the name in the next row are both accepted beside --host in the games
        // rows, so what is refused here is the absence of a network game.
        QTest::newRow("port without a network game") << QStringList{"--port", "5000"} << 2;
        QTest::newRow("name without a network game") << QStringList{"--name", "Аня"} << 2;
        QTest::newRow("desync log without a network game")
            << QStringList{"--desync-log", "/tmp/log"} << 2;
        // 0 and 65536 lie just outside the range; 65535, the highest port, is accepted in the
        // games rows.
        QTest::newRow("port 0") << QStringList{"--host", "--port", "0"} << 2;
        QTest::newRow("port 65536") << QStringList{"--host", "--port", "65536"} << 2;
        QTest::newRow("port not a number") << QStringList{"--host", "--port", "web"} << 2;
        // --host takes no address, while --join takes one at most: the next row gives it two.
        QTest::newRow("an address for the host") << QStringList{"--host", "10.0.0.1"} << 2;
        QTest::newRow("two addresses") << QStringList{"--join", "10.0.0.1", "10.0.0.2"} << 2;
        // The letter is one QChar but two bytes in UTF-8, so this name is 33 characters long and
        // 66 bytes encoded.
        QTest::newRow("name of 33 characters")
            << QStringList{"--host", "--name", QString(33, QChar(u'я'))} << 2;
        QTest::newRow("name with a line break") << QStringList{"--host", "--name", "a\nb"} << 2;
        // A replay is accepted by itself in the games rows; here and in the next row the network
        // option beside it causes the refusal.
        QTest::newRow("replay while hosting") << QStringList{"--host", "--replay", "/tmp/r"} << 2;
        QTest::newRow("replay while joining") << QStringList{"--join", "--replay", "/tmp/r"} << 2;
        // The two paths differ, so it is the pair of options that is refused, not a shared file.
        QTest::newRow("replay and record")
            << QStringList{"--replay", "/tmp/r", "--record", "/tmp/s"} << 2;
        QTest::newRow("record without a file") << QStringList{"--record"} << 2;
        // Both options name the same file. Hosting with --record alone is accepted in the games
        // rows.
        QTest::newRow("record into the desync log")
            << QStringList{"--host", "--record", "/tmp/r", "--desync-log", "/tmp/r"} << 2;
    }
    void refusedOrHelped() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        // The rows list just what a person types; the program's name goes in front, as it does in
        // the arguments a program receives.
        arguments.prepend(QStringLiteral("myacheboy"));
        const std::variant<LaunchRequest, int> read = readCommandLine(arguments);
        // Checked before std::get, which would throw on the other alternative. A failed QVERIFY
        // returns from the function, so the next line runs with a status present.
        QVERIFY(std::holds_alternative<int>(read));
        QCOMPARE(std::get<int>(read), status);
    }

    // Address, port and name are compared for network games alone, so the empty strings and zero
    // in the rows without a network are never looked at.
    void games_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("hosts");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("replay");
        QTest::newRow("none: on this machine") << QStringList{} << false << false << "" << 0 << ""
                                               << ""
                                               << "";
        QTest::newRow("on this machine, recorded")
            << QStringList{"--record", "/tmp/r"} << false << false << "" << 0 << ""
            << "/tmp/r"
            << "";
        QTest::newRow("a replay") << QStringList{"--replay", "/tmp/r"} << false << false << "" << 0
                                  << ""
                                  << ""
                                  << "/tmp/r";
        QTest::newRow("host, recorded")
            << QStringList{"--host", "--record", "/tmp/r"} << true << true << "" << 47474 << ""
            << "/tmp/r"
            << "";
        // Without --port the request carries 47474, for hosting and joining alike.
        QTest::newRow("host") << QStringList{"--host"} << true << true << "" << 47474 << ""
                              << ""
                              << "";
        QTest::newRow("host on a port, named")
            << QStringList{"--host", "--port", "5000", "--name", "Аня"} << true << true << ""
            << 5000 << "Аня"
            << ""
            << "";
        // No address is still a valid join: the request's host stays empty.
        QTest::newRow("join, to choose on the local network")
            << QStringList{"--join"} << true << false << "" << 47474 << ""
            << ""
            << "";
        // The highest port that fits in 16 bits, and an address expected back exactly as typed.
        QTest::newRow("join an address") << QStringList{"--join", "192.168.1.20", "--port", "65535"}
                                         << true << false << "192.168.1.20" << 65535 << ""
                                         << ""
                                         << "";
    }
    void games() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, network);
        arguments.prepend(QStringLiteral("myacheboy"));
        const std::variant<LaunchRequest, int> read = readCommandLine(arguments);
        QVERIFY(std::holds_alternative<LaunchRequest>(read));
        const LaunchRequest& request = std::get<LaunchRequest>(read);
        QCOMPARE(request.network.has_value(), network);
        // QTEST fetches the named column itself, which is why these columns have no QFETCH above.
        // Both paths are checked before the early return because they apply with or without a
        // network.
        QTEST(request.recordPath, "record");
        QTEST(request.replayPath, "replay");
        // The optional is empty here, and reading through it below would be undefined.
        if (!network)
            return;
        QTEST(request.network->role == PeerRole::Host, "hosts");
        QTEST(request.network->host, "address");
        // Cast because the value must have the type of its column, which is int.
        QTEST(static_cast<int>(request.network->port), "port");
        QTEST(request.network->name, "name");
    }
};

QTEST_MAIN(CommandLineTest)
#include "test_command_line.moc"
