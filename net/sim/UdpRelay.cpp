#include "UdpRelay.h"

#include <QNetworkDatagram>
#include <QTimer>

UdpRelay::UdpRelay(std::uint16_t targetPort, Conditions conditions, std::uint64_t seed)
    : targetPort_(targetPort), conditions_(conditions), draws_(seed) {
    front_.bind(QHostAddress::LocalHost, 0);
    back_.bind(QHostAddress::LocalHost, 0);
    connect(&front_, &QUdpSocket::readyRead, this, [this] { pass(front_, true); });
    connect(&back_, &QUdpSocket::readyRead, this, [this] { pass(back_, false); });
    clock_.start();
}

void UdpRelay::pass(QUdpSocket& from, bool towardTarget) {
    while (from.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = from.receiveDatagram();
        if (towardTarget) {
            client_ = datagram.senderAddress();
            clientPort_ = static_cast<std::uint16_t>(datagram.senderPort());
            if (captured_.size() < captureMost_)
                captured_.push_back({clock_.elapsed(), datagram.data()});
        }
        if (silent_ || inFlight_ >= maxInFlight || draws_.next() % 10'000 < conditions_.lossPer10k)
            continue;
        const int jitter = conditions_.jitterMs > 0
                               ? static_cast<int>(draws_.next() % static_cast<std::uint64_t>(
                                                                      conditions_.jitterMs + 1))
                               : 0;
        QUdpSocket& out = towardTarget ? back_ : front_;
        const QHostAddress to = towardTarget ? QHostAddress(QHostAddress::LocalHost) : client_;
        const std::uint16_t toPort = towardTarget ? targetPort_ : clientPort_;
        ++inFlight_;
        QTimer::singleShot(conditions_.delayMs + jitter, this,
                           [this, &out, to, toPort, towardTarget, bytes = datagram.data()] {
                               --inFlight_;
                               if (silent_)
                                   return;
                               out.writeDatagram(bytes, to, toPort);
                               bytes_[towardTarget ? 0 : 1] +=
                                   static_cast<std::uint64_t>(bytes.size());
                           });
    }
}
