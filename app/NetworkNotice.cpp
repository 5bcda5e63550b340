#include "NetworkNotice.h"

#include "GameTexts.h"

namespace {

// A host waiting again, with how its last match or attempt ended.
QString waitingAgain(const NetworkMatch& match, const QString& otherPlayer) {
    const std::uint16_t port = match.port();
    switch (match.ended().value_or(NetworkMatch::State::Waiting)) {
    case NetworkMatch::State::PeerLeft:
        return gameText("NetworkPlay",
                        "Сетевая игра: игрок «%1» ушёл, ждём следующего игрока, порт %2")
            .arg(otherPlayer)
            .arg(port);
    case NetworkMatch::State::PeerLost:
        return gameText("NetworkPlay",
                        "Сетевая игра: связь с игроком «%1» прервалась, ждём следующего игрока, "
                        "порт %2")
            .arg(otherPlayer)
            .arg(port);
    case NetworkMatch::State::Desynced:
        return gameText("NetworkPlay",
                        "Сетевая игра: игры разошлись на такте %1, ждём следующего игрока, порт %2")
            .arg(match.desyncTick())
            .arg(port);
    case NetworkMatch::State::Refused:
        return gameText("NetworkPlay",
                        "Сетевая игра: у подключавшегося игрока другая версия игры (протокол %1, у "
                        "нас %2), ждём второго игрока, порт %3")
            .arg(match.refusedProtocol())
            .arg(protocolVersion)
            .arg(port);
    default:
        return gameText("NetworkPlay", "Сетевая игра: ждём второго игрока, порт %1").arg(port);
    }
}

} // namespace

QString networkNotice(const NetworkMatch& match, const QString& otherPlayer, const QString& host,
                      std::uint16_t port) {
    switch (match.state()) {
    case NetworkMatch::State::Waiting:
        return waitingAgain(match, otherPlayer);
    case NetworkMatch::State::Connecting:
        return gameText("NetworkPlay", "Сетевая игра: соединяемся с %1").arg(host);
    case NetworkMatch::State::NotFound:
        return gameText("NetworkPlay", "Сетевая игра: компьютер «%1» не найден").arg(host);
    case NetworkMatch::State::Playing:
        if (match.session() && match.session()->waiting())
            return gameText("NetworkPlay", "Сетевая игра с игроком «%1»: ждём его ход")
                .arg(otherPlayer);
        return gameText("NetworkPlay", "Сетевая игра с игроком «%1», %2 мс")
            .arg(otherPlayer)
            .arg(match.roundTripMs());
    case NetworkMatch::State::PeerLeft:
        return gameText("NetworkPlay", "Сетевая игра: игрок «%1» ушёл").arg(otherPlayer);
    case NetworkMatch::State::PeerLost:
        return gameText("NetworkPlay", "Сетевая игра: связь с игроком «%1» прервалась")
            .arg(otherPlayer);
    case NetworkMatch::State::Refused:
        return gameText("NetworkPlay",
                        "Сетевая игра: у второго игрока другая версия игры (протокол %1, у нас %2)")
            .arg(match.refusedProtocol())
            .arg(protocolVersion);
    case NetworkMatch::State::Desynced:
        return gameText("NetworkPlay",
                        "Сетевая игра остановлена: игры на двух машинах разошлись на такте %1")
            .arg(match.desyncTick());
    case NetworkMatch::State::Failed:
        return gameText("NetworkPlay", "Сетевая игра не открылась: порт %1 занят или недоступен")
            .arg(port);
    case NetworkMatch::State::NoAnswer:
        return gameText("NetworkPlay", "Сетевая игра: компьютер «%1» не отвечает на порту %2")
            .arg(host)
            .arg(port);
    case NetworkMatch::State::Busy:
        return gameText("NetworkPlay", "Сетевая игра: компьютер «%1» занят другой игрой").arg(host);
    case NetworkMatch::State::Rejected:
        return gameText("NetworkPlay", "Сетевая игра: компьютер «%1» не принял соединение")
            .arg(host);
    case NetworkMatch::State::Unplayable:
        return gameText("NetworkPlay", "Сетевая игра: компьютер «%1» ответил не как эта игра")
            .arg(host);
    }
    return {};
}
