// A host made of a bare EnetConnection, for tests of a guest: once a guest connects it does one
// thing of a list (greets well or badly, says the host is busy, rejects the guest's greeting,
// closes, or says nothing), and keeps every reliable packet the guest sends.
#pragma once

#include "EnetConnection.h"
#include "PeerMessages.h"

#include <QTimer>

#include <vector>

class BareHost {
public:
    enum class Does {
        Nothing,
        CloseAtOnce,
        SayGoodbye,
        SayBusy,
        RejectTheGreeting,
        GreetWell,
        GreetInAnOlderProtocol,
        GreetInALaterProtocol,
        GreetAsAGuest,
        OfferPaddleSpeed0,
        OfferAField0Wide,
    };
    // The greeting it sends when it greets well.
    static Hello greeting();

    explicit BareHost(Does does);
    std::uint16_t port() const { return connection_.port(); }
    const std::vector<QByteArray>& heard() const { return heard_; }
    bool closed() const { return closed_; }
    // The first packet heard that `decode` reads.
    template <typename Decode> auto firstHeard(Decode decode) const {
        for (const QByteArray& bytes : heard_)
            if (auto decoded = decode(bytesOf(bytes)))
                return decoded;
        return decltype(decode(std::span<const std::uint8_t>{})){};
    }
    static std::span<const std::uint8_t> bytesOf(const QByteArray& bytes);

private:
    void onOpened(EnetConnection::Link link);

    Does does_;
    EnetConnection connection_;
    QTimer ticks_;
    EnetConnection::Link link_ = 0;
    std::vector<QByteArray> heard_;
    bool closed_ = false;
};
