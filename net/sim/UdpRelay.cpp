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
        ++inFlight_;
        QTimer::singleShot(conditions_.delayMs + jitter, this,
                           [this, towardTarget, bytes = datagram.data()] {
                               if (held_) {
                                   heldBack_.emplace_back(bytes, towardTarget);
                                   return;
                               }
                               --inFlight_;
                               if (!silent_)
                                   handOn(bytes, towardTarget);
                           });
    }
}

void UdpRelay::handOn(const QByteArray& bytes, bool towardTarget) {
    if (towardTarget)
        back_.writeDatagram(bytes, QHostAddress::LocalHost, targetPort_);
    else
        front_.writeDatagram(bytes, client_, clientPort_);
    bytes_[towardTarget ? 0 : 1] += static_cast<std::uint64_t>(bytes.size());
}

void UdpRelay::setHeld(bool held) {
    held_ = held;
    if (held)
        return;
    for (const auto& [bytes, towardTarget] : heldBack_) {
        --inFlight_;
        if (!silent_)
            handOn(bytes, towardTarget);
    }
    heldBack_.clear();
}
