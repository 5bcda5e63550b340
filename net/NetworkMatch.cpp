#include "NetworkMatch.h"

#include "Ipv4Address.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

std::span<const std::uint8_t> bytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

constexpr std::uint32_t tickMicros = controlTickMs * 1000;

} // namespace

NetworkMatch::NetworkMatch(Options options, InputSampler sampleLocalInput, QObject* parent)
    : QObject(parent), options_(std::move(options)), sample_(std::move(sampleLocalInput)),
      pacer_([this] { return runTick(); }, [this](int ran) { return afterTicks(ran); }) {
    connect(&connection_, &EnetConnection::opened, this, &NetworkMatch::onOpened);
    connect(&connection_, &EnetConnection::received, this, &NetworkMatch::take);
    connect(&connection_, &EnetConnection::closed, this, &NetworkMatch::onClosed);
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
    pacer_.wake();
    return true;
}

void NetworkMatch::join(const QString& host, std::uint16_t port) {
    setState(State::Connecting);
    if (const std::optional<std::uint32_t> address = parseIpv4(host)) {
        joinAt(*address, port);
        return;
    }
    lookup_.lookUp(host, [this, port](std::optional<std::uint32_t> found) {
        if (found)
            joinAt(*found, port);
        else
            setState(State::NotFound);
    });
}

void NetworkMatch::joinAt(std::uint32_t ipv4, std::uint16_t port) {
    if (QString reason; !connection_.join(ipv4, port, reason)) {
        fail(reason);
        return;
    }
    pacer_.wake();
}

void NetworkMatch::leave() {
    if (sessionLink_ != 0)
        connection_.send(sessionLink_, EnetChannel::Reliable, encodeGoodbye());
    connection_.closeAll();
    pacer_.rest();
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

void NetworkMatch::onOpened(Link link) {
    // The host greets first: its greeting carries the number the guest's must return.
    if (options_.role == PeerRole::Guest)
        return;
    if (session_) {
        turnAway(link, encodeRejection(Rejection::Busy));
        return;
    }
    const Offer offer{.nonce = QRandomGenerator::system()->generate64(),
                      .match = options_.matchOnOffer()};
    offers_[link] = offer;
    Hello hello;
    hello.role = PeerRole::Host;
    hello.nonce = offer.nonce;
    hello.name = options_.name;
    hello.match = offer.match;
    connection_.send(link, EnetChannel::Reliable, encodeHello(hello));
}

void NetworkMatch::onClosed(Link link, bool onPurpose) {
    offers_.erase(link);
    if (link == sessionLink_)
        peerGone(onPurpose ? State::PeerLeft : State::PeerLost);
    else if (options_.role == PeerRole::Guest && state_ == State::Connecting)
        stop(State::NoAnswer);
}

void NetworkMatch::take(Link link, EnetChannel channel, const QByteArray& received) {
    const std::span<const std::uint8_t> bytes = bytesOf(received);
    if (channel == EnetChannel::Unsequenced) {
        if (session_ && link == sessionLink_)
            session_->receive(bytes);
        else
            ++dropped_;
        return;
    }
    if (options_.role == PeerRole::Host)
        hostHears(link, bytes);
    else
        guestHears(link, bytes);
}

void NetworkMatch::hostHears(Link link, std::span<const std::uint8_t> bytes) {
    if (link == sessionLink_) {
        if (isGoodbye(bytes))
            peerGone(State::PeerLeft);
        else
            ++dropped_;
        return;
    }
    const auto offer = offers_.find(link);
    if (offer == offers_.end()) {
        ++dropped_;
        return;
    }
    const Offer offered = offer->second;
    offers_.erase(offer);
    if (isGoodbye(bytes)) {
        connection_.close(link);
        return;
    }
    if (const std::optional<std::uint16_t> protocol = helloProtocol(bytes);
        protocol && *protocol != protocolVersion) {
        ++refusedGreetings_;
        turnAway(link, encodeRefusal());
        // Told while the host waits: it is likely a friend with another version of the game.
        if (!session_) {
            refusedProtocol_ = *protocol;
            ended_ = State::Refused;
            emit stateChanged();
        }
        return;
    }
    const std::optional<Hello> hello = decodeHello(bytes);
    // A greeting from the wrong role (two hosts), or one that does not return this connection's
    // number (captured from another), is no greeting.
    const bool checksOut = hello && hello->role == PeerRole::Guest && hello->nonce == offered.nonce;
    if (!checksOut || session_) {
        ++refusedGreetings_;
        turnAway(link, encodeRejection(checksOut ? Rejection::Busy : Rejection::Greeting));
        return;
    }
    startSession(link, offered.match, hello->name);
}

void NetworkMatch::guestHears(Link link, std::span<const std::uint8_t> bytes) {
    if (isGoodbye(bytes)) {
        peerGone(State::PeerLeft);
        return;
    }
    if (state_ != State::Connecting) {
        ++dropped_;
        return;
    }
    if (const std::optional<std::uint16_t> theirs = decodeRefusal(bytes)) {
        refusedProtocol_ = *theirs;
        stop(State::Refused);
        return;
    }
    if (const std::optional<Rejection> why = decodeRejection(bytes)) {
        stop(*why == Rejection::Busy ? State::Busy : State::Rejected);
        return;
    }
    if (session_) {
        ++dropped_;
        return;
    }
    if (const std::optional<std::uint16_t> protocol = helloProtocol(bytes);
        protocol && *protocol != protocolVersion) {
        ++refusedGreetings_;
        refusedProtocol_ = *protocol;
        turnAway(link, encodeRefusal());
        stop(State::Refused);
        return;
    }
    const std::optional<Hello> hello = decodeHello(bytes);
    if (!hello || hello->role != PeerRole::Host) {
        ++refusedGreetings_;
        turnAway(link, encodeRejection(Rejection::Greeting));
        stop(State::Unplayable);
        return;
    }
    Hello reply;
    reply.role = PeerRole::Guest;
    reply.nonce = hello->nonce;
    reply.name = options_.name;
    connection_.send(link, EnetChannel::Reliable, encodeHello(reply));
    startSession(link, hello->match, hello->name);
}

void NetworkMatch::turnAway(Link link, const std::vector<std::uint8_t>& answer) {
    connection_.send(link, EnetChannel::Reliable, answer);
    connection_.close(link);
}

void NetworkMatch::startSession(Link link, const MatchConfig& match, std::string peerName) {
    sessionLink_ = link;
    sessionPeerName_ = std::move(peerName);
    last_.reset();
    const Side side = options_.role == PeerRole::Host ? Side::Left : Side::Right;
    session_ =
        std::make_unique<RollbackSession>(SessionConfig{match, side, options_.inputDelay}, link_);
    const bool logged = !options_.desyncLogPath.isEmpty() &&
                        desyncLog_.open(options_.desyncLogPath, options_.role, match);
    if (options_.recording)
        options_.recording->beginMatch(
            options_.role == PeerRole::Host ? MatchPlace::Host : MatchPlace::Guest, match);
    if (logged || options_.recording)
        session_->setConfirmedObserver(
            [this, logged](std::uint64_t tick, const TickInputs& inputs, std::uint64_t hash) {
                if (logged)
                    desyncLog_.confirmed(tick, inputs, hash);
                if (options_.recording)
                    options_.recording->tick({inputs, {}, {}}, hash);
            });
    pacer_.wake();
}

void NetworkMatch::peerGone(State how) {
    if (options_.role == PeerRole::Guest) {
        // A join that never came through: nobody left.
        stop(state_ == State::Connecting ? State::NoAnswer
             : state_ == State::Playing  ? how
                                         : state_);
        return;
    }
    if (state_ == State::Playing)
        waitAgain(how);
    else if (state_ == State::Desynced)
        waitAgain(State::Desynced);
    else
        // A guest that greeted and went before its match began: nothing to tell.
        waitAgain(std::nullopt);
}

void NetworkMatch::stop(State state) {
    connection_.closeAll();
    setState(state);
}

void NetworkMatch::waitAgain(std::optional<State> how) {
    connection_.close(sessionLink_);
    sessionLink_ = 0;
    if (how)
        last_ = std::move(session_);
    session_.reset();
    if (how)
        ended_ = how;
    if (state_ != State::Waiting)
        setState(State::Waiting);
    else if (how)
        emit stateChanged();
    pacer_.wake();
}

std::uint32_t NetworkMatch::runTick() {
    connection_.service();
    // A greeted connection whose match has not begun: a host still waiting, a guest connecting.
    if (session_ && (state_ == State::Waiting || state_ == State::Connecting)) {
        // The first tick waits until the other side's first datagram has come: both start within
        // a trip of each other, whoever greeted first. Till then the connection is only greeting,
        // and its deadline runs.
        session_->sendUpdate();
        if (session_->heardFromPeer()) {
            connection_.take(sessionLink_);
            peerName_ = sessionPeerName_;
            ended_.reset();
            setState(State::Playing);
        }
    }
    if (state_ == State::Playing && session_) {
        runMatchTick();
        return session_->tickPeriodMicros();
    }
    // After a desync the other side hears at which tick from every datagram, until the
    // connection ends.
    if (state_ == State::Desynced && session_)
        session_->sendUpdate();
    return tickMicros;
}

void NetworkMatch::runMatchTick() {
    // The local input is sampled only for a tick that runs: a refused one is counted as a stall,
    // and the session says it waits.
    if (session_->canAdvance())
        session_->advance(sample_());
    else
        session_->advance({});
    session_->sendUpdate();
    if (const std::optional<Desync>& desync = session_->desync()) {
        desyncTick_ = desync->tick;
        desyncLog_.desync(*desync);
        if (options_.recording)
            options_.recording->desync(*desync);
        // A host lets the connection go: the guest closes it, or the deadline does.
        if (options_.role == PeerRole::Host)
            connection_.letGo(sessionLink_);
        setState(State::Desynced);
    }
}

bool NetworkMatch::afterTicks(int ran) {
    if (state_ == State::Playing && ran > 0)
        emit ticked();
    // ENet's resends and time-outs still run, once a control tick, while a host keeps its port
    // open, a guest connects, or a connection is closing.
    return state_ == State::Playing || options_.role == PeerRole::Host ||
           state_ == State::Connecting || !connection_.idle();
}
