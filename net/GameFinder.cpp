#include "GameFinder.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

namespace {

// Asked four times, half a second apart: a lost question or answer costs half a second.
constexpr int askings = 4;
constexpr int askingIntervalMs = 500;

} // namespace

struct GameFinder::Asking {
    QUdpSocket socket;
    QTimer again;
};

GameFinder::GameFinder(QStringList askAt, std::uint16_t port, QObject* parent)
    : QObject(parent), askAt_(std::move(askAt)), port_(port), asking_(std::make_unique<Asking>()) {
    connect(&asking_->socket, &QUdpSocket::readyRead, this, &GameFinder::takeAnswers);
    asking_->again.setInterval(askingIntervalMs);
    connect(&asking_->again, &QTimer::timeout, this, &GameFinder::ask);
}

GameFinder::~GameFinder() = default;

QStringList GameFinder::localNetwork() {
    QStringList addresses{QHostAddress(QHostAddress::LocalHost).toString()};
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (!(interface.flags() & QNetworkInterface::IsUp) ||
            !(interface.flags() & QNetworkInterface::CanBroadcast))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
            if (entry.broadcast().protocol() == QAbstractSocket::IPv4Protocol &&
                !addresses.contains(entry.broadcast().toString()))
                addresses << entry.broadcast().toString();
    }
    return addresses;
}

void GameFinder::start() {
    asking_->socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    asked_ = 0;
    ask();
    asking_->again.start();
}

void GameFinder::ask() {
    const std::vector<std::uint8_t> question = encodeGameQuestion();
    const QByteArray bytes(reinterpret_cast<const char*>(question.data()),
                           static_cast<qsizetype>(question.size()));
    for (const QString& address : askAt_)
        asking_->socket.writeDatagram(bytes, QHostAddress(address), port_);
    if (++asked_ == askings)
        asking_->again.stop();
}

void GameFinder::takeAnswers() {
    QUdpSocket& socket = asking_->socket;
    while (socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket.receiveDatagram(1024);
        const QByteArray bytes = datagram.data();
        const std::optional<GameOnOffer> offer =
            decodeGameOnOffer({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size())});
        if (!offer || found_.size() >= maxGames)
            continue;
        const QString address = QHostAddress(datagram.senderAddress().toIPv4Address()).toString();
        const bool known = std::any_of(found_.begin(), found_.end(), [&](const Found& game) {
            return game.address == address && game.offer.port == offer->port;
        });
        if (known)
            continue;
        found_.append({address, *offer});
        emit gameFound(found_.back());
    }
}
