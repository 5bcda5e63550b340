#include "NetworkMatch.h"

#include <QHostAddress>
#include <QHostInfo>

#include <algorithm>

namespace {

std::span<const std::uint8_t> bytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

// Ticks run at once at most when the program was held up; the rest are let go.
constexpr int mostTicksAtOnce = 4;

} // namespace

NetworkMatch::NetworkMatch(Options options, InputSampler sampleLocalInput, QObject* parent)
    : QObject(parent), options_(std::move(options)), sample_(std::move(sampleLocalInput)) {
    connect(&connection_, &EnetConnection::peerConnected, this, &NetworkMatch::greet);
    connect(&connection_, &EnetConnection::received, this, &NetworkMatch::take);
    connect(&connection_, &EnetConnection::peerDisconnected, this, [this] {
        if (state_ == State::Playing || state_ == State::Connecting)
            endWith(State::PeerLeft);
    });
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    timer_.setInterval(static_cast<int>(controlTickMs));
    connect(&timer_, &QTimer::timeout, this, &NetworkMatch::onTimer);
}

NetworkMatch::~NetworkMatch() {
    leave();
}

bool NetworkMatch::host(std::uint16_t port) {
    if (QString reason; !connection_.host(port, reason)) {
        fail(reason);
        return false;
    }
    // Games on the local network find this one while it waits for its guest.
    connection_.answerQuestions(encodeGameOnOffer(
        {.protocol = protocolVersion, .port = connection_.port(), .name = options_.name}));
    setState(State::Waiting);
    timer_.start();
    return true;
}

void NetworkMatch::join(const QString& host, std::uint16_t port) {
    setState(State::Connecting);
    if (const QHostAddress address(host); address.protocol() == QAbstractSocket::IPv4Protocol) {
        joinAt(address.toIPv4Address(), port);
        return;
    }
    QHostInfo::lookupHost(host, this, [this, port](const QHostInfo& found) {
        for (const QHostAddress& address : found.addresses())
            if (address.protocol() == QAbstractSocket::IPv4Protocol) {
                joinAt(address.toIPv4Address(), port);
                return;
            }
        setState(State::NotFound);
    });
}

void NetworkMatch::joinAt(std::uint32_t ipv4, std::uint16_t port) {
    if (QString reason; !connection_.join(ipv4, port, reason)) {
        fail(reason);
        return;
    }
    timer_.start();
}

void NetworkMatch::leave() {
    if (connection_.connected()) {
        connection_.send(EnetChannel::Reliable, encodeGoodbye());
        connection_.disconnectPeer();
    }
    timer_.stop();
}

void NetworkMatch::setState(State state) {
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged();
}

void NetworkMatch::fail(const QString& reason) {
    qWarning("network game: %s", qPrintable(reason));
    setState(State::Failed);
}

void NetworkMatch::endWith(State state) {
    setState(state);
    if (options_.role == PeerRole::Guest) {
        timer_.stop();
        return;
    }
    // The host forgets the match and waits on its port for the next guest.
    session_.reset();
    greeted_ = false;
    agreedMatch_.reset();
    clock_.invalidate();
    timer_.start(static_cast<int>(controlTickMs));
}

void NetworkMatch::greet() {
    Hello hello;
    hello.role = options_.role;
    hello.name = options_.name;
    if (options_.role == PeerRole::Host) {
        setState(State::Connecting);
        agreedMatch_ = options_.matchOnOffer();
        hello.match = *agreedMatch_;
    }
    connection_.send(EnetChannel::Reliable, encodeHello(hello));
}

void NetworkMatch::take(EnetChannel channel, const QByteArray& received) {
    const std::span<const std::uint8_t> bytes = bytesOf(received);
    if (channel == EnetChannel::Unsequenced) {
        if (session_)
            session_->receive(bytes);
        else
            ++dropped_;
        return;
    }
    if (isGoodbye(bytes)) {
        endWith(State::PeerLeft);
    } else if (const std::optional<std::uint16_t> theirs = decodeRefusal(bytes)) {
        refusedProtocol_ = *theirs;
        endWith(State::Refused);
    } else if (!greeted_) {
        takeGreeting(bytes);
    } else {
        ++dropped_;
    }
}

void NetworkMatch::takeGreeting(std::span<const std::uint8_t> bytes) {
    const std::optional<std::uint16_t> protocol = helloProtocol(bytes);
    if (protocol && *protocol != protocolVersion) {
        refusedProtocol_ = *protocol;
        connection_.send(EnetChannel::Reliable, encodeRefusal());
        connection_.disconnectPeer();
        endWith(State::Refused);
        return;
    }
    const std::optional<Hello> hello = decodeHello(bytes);
    // A greeting from the wrong role (two hosts, two guests) is no greeting.
    const PeerRole expected = options_.role == PeerRole::Host ? PeerRole::Guest : PeerRole::Host;
    if (!hello || hello->role != expected) {
        ++dropped_;
        return;
    }
    greeted_ = true;
    peerName_ = hello->name;
    if (options_.role == PeerRole::Guest)
        agreedMatch_ = hello->match;
    const Side side = options_.role == PeerRole::Host ? Side::Left : Side::Right;
    session_ = std::make_unique<RollbackSession>(
        SessionConfig{*agreedMatch_, side, options_.inputDelay}, link_);
    if (!options_.desyncLogPath.isEmpty() &&
        desyncLog_.open(options_.desyncLogPath, options_.role, *agreedMatch_))
        session_->setConfirmedObserver(
            [this](std::uint64_t tick, const TickInputs& inputs, std::uint64_t hash) {
                desyncLog_.confirmed(tick, inputs, hash);
            });
    setState(State::Playing);
    timer_.start(0);
}

void NetworkMatch::onTimer() {
    connection_.service();
    if (!session_ || state_ != State::Playing) {
        // ENet's resends and time-outs still run, once a control tick, while a guest connects or
        // a host keeps its port open.
        if (state_ == State::Connecting || options_.role == PeerRole::Host)
            timer_.start(static_cast<int>(controlTickMs));
        return;
    }
    if (!clock_.isValid()) {
        // The first tick waits until the other side's first datagram has come: both start within
        // a trip of each other, whoever greeted first.
        session_->sendUpdate();
        if (!session_->heardFromPeer()) {
            timer_.start(static_cast<int>(controlTickMs));
            return;
        }
        clock_.start();
        nextTickMicros_ = 0;
    }
    const std::int64_t now = clock_.nsecsElapsed() / 1000;
    int ran = 0;
    for (; nextTickMicros_ <= now; ++ran) {
        if (ran == mostTicksAtOnce) {
            nextTickMicros_ = now;
            break;
        }
        // The local input is sampled only for a tick that runs: a refused one is counted as a
        // stall, and the session says it waits.
        if (session_->canAdvance())
            session_->advance(sample_());
        else
            session_->advance({});
        session_->sendUpdate();
        nextTickMicros_ += session_->tickPeriodMicros();
    }
    if (session_->desync()) {
        desyncLog_.desync(*session_->desync());
        setState(State::Desynced);
        return;
    }
    if (ran > 0)
        emit ticked();
    // Wakes when the next tick is due, rounded up to the millisecond: a timer that fired early
    // would only be started again.
    timer_.start(static_cast<int>((std::max<std::int64_t>(0, nextTickMicros_ - now) + 999) / 1000));
}
