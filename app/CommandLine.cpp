#include "CommandLine.h"

#include "GameTexts.h"
#include "PeerMessages.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

int fault(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return 2;
}

} // namespace

std::variant<LaunchRequest, int> readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(gameText(
        "CommandLine", "Мячебой: настольный теннис для двоих, на одной машине или по сети."));
    // Qt's own help option would also offer Qt's options, which the game does not hand to Qt.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  gameText("CommandLine", "Показать эту справку."));
    const QCommandLineOption host(
        QStringLiteral("host"),
        gameText("CommandLine", "Открыть сетевую игру и ждать второго игрока."));
    const QCommandLineOption join(
        QStringLiteral("join"),
        gameText("CommandLine",
                 "Присоединиться к сетевой игре на компьютере с этим адресом; без адреса — "
                 "выбрать игру в локальной сети."));
    const QCommandLineOption port(
        QStringLiteral("port"),
        gameText("CommandLine", "Порт сетевой игры (по умолчанию %1).").arg(defaultGamePort),
        gameText("CommandLine", "порт"), QString::number(defaultGamePort));
    const QCommandLineOption name(
        QStringLiteral("name"),
        gameText("CommandLine",
                 "Имя, которое увидит второй игрок (до 32 знаков); без него не посылается ничего "
                 "личного."),
        gameText("CommandLine", "имя"));
    const QCommandLineOption desyncLog(
        QStringLiteral("desync-log"),
        gameText("CommandLine",
                 "Писать в <файл> ходы и проверочные суммы сетевой игры, чтобы найти причину, если "
                 "игры на двух машинах разойдутся."),
        gameText("CommandLine", "файл"));
    const QCommandLineOption record(
        QStringLiteral("record"),
        gameText("CommandLine",
                 "Записать в <файл> каждую партию этого запуска, на одной машине или по сети, "
                 "чтобы её можно было повторить."),
        gameText("CommandLine", "файл"));
    const QCommandLineOption replay(
        QStringLiteral("replay"),
        gameText("CommandLine", "Показать партии, записанные в <файл> с --record."),
        gameText("CommandLine", "файл"));
    parser.addOptions({help, host, join, port, name, desyncLog, record, replay});
    parser.addPositionalArgument(gameText("CommandLine", "адрес"),
                                 gameText("CommandLine", "Компьютер, где открыта игра (с --join)."),
                                 QStringLiteral("[%1]").arg(gameText("CommandLine", "адрес")));

    if (!parser.parse(arguments))
        return fault(parser.errorText());
    if (parser.isSet(help)) {
        std::printf("%s", parser.helpText().toLocal8Bit().constData());
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > (parser.isSet(join) ? 1 : 0))
        return fault(
            gameText("CommandLine", "Лишние аргументы: %1").arg(positional.join(QLatin1Char(' '))));
    if (parser.isSet(host) && parser.isSet(join))
        return fault(gameText("CommandLine", "Либо --host, либо --join, но не оба."));
    // Two writers of one file would tear each other's blocks apart.
    if (parser.isSet(record) && parser.value(record) == parser.value(desyncLog))
        return fault(gameText("CommandLine", "--record и --desync-log пишут в разные файлы."));
    if (parser.isSet(replay) && (parser.isSet(host) || parser.isSet(join) || parser.isSet(record)))
        return fault(
            gameText("CommandLine", "--replay не сочетается с --host, --join и --record."));
    if (!parser.isSet(host) && !parser.isSet(join)) {
        if (parser.isSet(port) || parser.isSet(name) || parser.isSet(desyncLog))
            return fault(gameText(
                "CommandLine", "--port, --name и --desync-log нужны только с --host или --join."));
        return LaunchRequest{.network = std::nullopt,
                             .recordPath = parser.value(record),
                             .replayPath = parser.value(replay)};
    }

    bool isNumber = false;
    const uint portNumber = parser.value(port).toUInt(&isNumber);
    if (!isNumber || portNumber < 1 || portNumber > 65535)
        return fault(gameText("CommandLine", "Порт — число от 1 до 65535, а не «%1».")
                         .arg(parser.value(port)));
    const QString playerName = parser.value(name);
    if (!isPlainName(playerName.toStdString()))
        return fault(
            gameText("CommandLine", "Имя — до 32 знаков простого текста, без управляющих знаков."));

    NetworkPlay::Options network;
    network.role = parser.isSet(host) ? PeerRole::Host : PeerRole::Guest;
    network.host = positional.value(0);
    network.port = static_cast<std::uint16_t>(portNumber);
    network.name = playerName;
    network.desyncLogPath = parser.value(desyncLog);
    return LaunchRequest{.network = network, .recordPath = parser.value(record), .replayPath = {}};
}
