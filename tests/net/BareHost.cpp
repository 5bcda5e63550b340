#include "BareHost.h"

Hello BareHost::greeting() {
    Hello hello;
    hello.role = PeerRole::Host;
    hello.nonce = 0x5EED;
    hello.match = {.seed = 5, .width = 360, .height = 260};
    return hello;
}

std::span<const std::uint8_t> BareHost::bytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

BareHost::BareHost(Does does) : does_(does) {
    QString error;
    if (!connection_.host(0, error))
        qFatal("%s", qPrintable(error));
    QObject::connect(&connection_, &EnetConnection::opened,
                     [this](EnetConnection::Link link) { onOpened(link); });
    QObject::connect(&connection_, &EnetConnection::received,
                     [this](EnetConnection::Link, EnetChannel channel, const QByteArray& bytes) {
                         if (channel != EnetChannel::Reliable)
                             return;
                         heard_.push_back(bytes);
                         if (does_ == Does::RejectTheGreeting)
                             connection_.send(link_, EnetChannel::Reliable,
                                              encodeRejection(Rejection::Greeting));
                     });
    QObject::connect(&connection_, &EnetConnection::closed,
                     [this](EnetConnection::Link, bool) { closed_ = true; });
    // ENet's resends and time-outs run as in the game.
    QObject::connect(&ticks_, &QTimer::timeout, &connection_, &EnetConnection::service);
    ticks_.start(static_cast<int>(controlTickMs));
}

void BareHost::onOpened(EnetConnection::Link link) {
    link_ = link;
    Hello hello = greeting();
    switch (does_) {
    case Does::Nothing:
        return;
    case Does::CloseAtOnce:
        connection_.close(link);
        return;
    case Does::SayGoodbye:
        connection_.send(link, EnetChannel::Reliable, encodeGoodbye());
        return;
    case Does::SayBusy:
        connection_.send(link, EnetChannel::Reliable, encodeRejection(Rejection::Busy));
        return;
    case Does::RejectTheGreeting:
    case Does::GreetWell:
        break;
    case Does::GreetInAnOlderProtocol:
        hello.protocol = protocolVersion - 1;
        break;
    case Does::GreetInALaterProtocol:
        hello.protocol = protocolVersion + 1;
        break;
    case Does::GreetAsAGuest:
        // A guest's greeting carries no match.
        hello.role = PeerRole::Guest;
        break;
    case Does::OfferPaddleSpeed0:
        hello.match.paddleSpeed = 0;
        break;
    case Does::OfferAField0Wide:
        hello.match.width = 0;
        break;
    }
    connection_.send(link, EnetChannel::Reliable, encodeHello(hello));
}
