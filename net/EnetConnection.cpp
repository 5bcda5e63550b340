#include "EnetConnection.h"

#include "PeerMessages.h"

#include <QSocketNotifier>
#include <QtEndian>

#include <enet/enet.h>

#include <cstdlib>
#include <map>

namespace {

constexpr std::size_t channelCount = 3;
// The channel of the round trip's probes, which never leave this class.
constexpr enet_uint8 probeChannel = 2;
// What a connection closed on purpose tells the other side, in ENet's own disconnect: it
// survives where a goodbye packet would not (ENet drops what it holds of a connection when the
// connection ends, so a goodbye just before a quit is often lost).
constexpr enet_uint32 closedOnPurpose = 0x4243594D;

// What each host answers a question from the local network with, and whether it has its peer;
// ENet's callback has no place of its own for it.
struct Answer {
    std::vector<std::uint8_t> offer;
    bool taken = false;
};
std::map<const ENetHost*, Answer>& answers() {
    static std::map<const ENetHost*, Answer> byHost;
    return byHost;
}

// Sees every datagram before ENet does: a question is answered here (while the host has no peer)
// and never reaches ENet, which would drop it anyway.
int ENET_CALLBACK interceptQuestions(ENetHost* host, ENetEvent*) {
    if (!isGameQuestion({host->receivedData, host->receivedDataLength}))
        return 0;
    const auto answer = answers().find(host);
    if (answer != answers().end() && !answer->second.offer.empty() && !answer->second.taken) {
        ENetBuffer buffer{};
        buffer.data = answer->second.offer.data();
        buffer.dataLength = answer->second.offer.size();
        enet_socket_send(host->socket, &host->receivedAddress, &buffer, 1);
    }
    return 1;
}

// ENet's own time-out on a connected peer, set beyond anything it can reach (a day, the longest
// span its clock tells): whether the peer is gone is the silence clock's to say. ENet's dropped a
// peer whose one reliable packet in flight (its ping, mostly) was sent five times, each lost on the
// way or its acknowledgement on the way back, while the session's datagrams kept arriving: at 10 %
// loss each way that came every few thousand pings, a match in two of ten minutes.
constexpr enet_uint32 enetNeverTimesOut = 86'400'000;

// The peer's settings for this game: ENet never drops it on its own, and ENet's throttle never
// drops an unsequenced packet (it would on a lossy link, while the session's datagrams are tiny
// and each one carries what the lost ones did).
void configurePeer(ENetPeer* peer) {
    enet_peer_timeout(peer, 0, enetNeverTimesOut, enetNeverTimesOut);
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                 ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

// ENet's global state, set up once for the program's life.
bool enetReady() {
    static const bool ready = [] {
        if (enet_initialize() != 0)
            return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return ready;
}

} // namespace

EnetConnection::EnetConnection(QObject* parent) : QObject(parent) {
    clock_.start();
}

EnetConnection::~EnetConnection() {
    notifier_.reset();
    if (!host_)
        return;
    answers().erase(host_);
    for (std::size_t i = 0; i < host_->peerCount; ++i)
        enet_peer_disconnect_now(&host_->peers[i], closedOnPurpose);
    enet_host_destroy(host_);
}

bool EnetConnection::start(const void* address, std::size_t peers, QString& error) {
    if (!enetReady()) {
        error = QStringLiteral("ENet could not start");
        return false;
    }
    host_ = enet_host_create(static_cast<const ENetAddress*>(address), peers, channelCount, 0, 0);
    if (!host_) {
        error = QStringLiteral("the port is in use or cannot be opened");
        return false;
    }
    host_->maximumPacketSize = maxPacketBytes;
    host_->maximumWaitingData = maxWaitingBytes;
    host_->duplicatePeers = maxConnectionsPerAddress;
    host_->intercept = interceptQuestions;
    slots_.assign(peers, {});
    watchSocket();
    return true;
}

bool EnetConnection::host(std::uint16_t port, QString& error) {
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    return start(&address, maxConnections, error);
}

bool EnetConnection::join(std::uint32_t ipv4, std::uint16_t port, QString& error) {
    if (!start(nullptr, 1, error))
        return false;
    ENetAddress peerAddress{};
    peerAddress.host = qToBigEndian(ipv4);
    peerAddress.port = port;
    ENetPeer* peer = enet_host_connect(host_, &peerAddress, channelCount, 0);
    if (!peer) {
        error = QStringLiteral("no connection could be started");
        return false;
    }
    slotOf(peer) = {.link = nextLink_++};
    // Until the connection is made only the time-out applies; the rest when it is taken.
    enet_peer_timeout(peer, 0, silenceTimeoutMs, silenceTimeoutMs);
    enet_host_flush(host_);
    return true;
}

void EnetConnection::watchSocket() {
    notifier_ = std::make_unique<QSocketNotifier>(static_cast<qintptr>(host_->socket),
                                                  QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &EnetConnection::service);
}

void EnetConnection::answerQuestions(std::vector<std::uint8_t> offer) {
    if (host_)
        answers()[host_].offer = std::move(offer);
}

EnetConnection::Slot& EnetConnection::slotOf(const ENetPeer* peer) {
    return slots_[static_cast<std::size_t>(peer - host_->peers)];
}

ENetPeer* EnetConnection::peerOf(Link link) const {
    for (std::size_t i = 0; link != 0 && i < slots_.size(); ++i)
        if (slots_[i].link == link && host_->peers[i].state != ENET_PEER_STATE_DISCONNECTED)
            return &host_->peers[i];
    return nullptr;
}

EnetConnection::Slot& EnetConnection::track(const ENetPeer* peer) {
    Slot& slot = slotOf(peer);
    if (slot.link == 0)
        slot = {.link = nextLink_++, .sinceMs = clock_.elapsed()};
    return slot;
}

void EnetConnection::setTaken(ENetPeer* peer) {
    peer_ = peer;
    if (const auto answer = answers().find(host_); answer != answers().end())
        answer->second.taken = peer != nullptr;
}

namespace {

void sendPacket(ENetHost* host, ENetPeer* peer, enet_uint8 channel, enet_uint32 flags,
                std::span<const std::uint8_t> bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    // A peer of an older version has fewer channels, and ENet refuses the packet.
    if (packet && enet_peer_send(peer, channel, packet) != 0)
        enet_packet_destroy(packet);
    enet_host_flush(host);
}

} // namespace

void EnetConnection::send(Link link, EnetChannel channel, std::span<const std::uint8_t> bytes) {
    ENetPeer* peer = peerOf(link);
    if (!peer || peer->state != ENET_PEER_STATE_CONNECTED || bytes.size() > maxPacketBytes)
        return;
    sendPacket(host_, peer, static_cast<enet_uint8>(channel),
               channel == EnetChannel::Reliable ? ENET_PACKET_FLAG_RELIABLE
                                                : ENET_PACKET_FLAG_UNSEQUENCED,
               bytes);
}

// Sent at once, not with the next session datagram: a probe's trip is the link's alone.
void EnetConnection::sendProbeMessage(std::span<const std::uint8_t> bytes) {
    sendPacket(host_, peer_, probeChannel, ENET_PACKET_FLAG_UNSEQUENCED, bytes);
}

void EnetConnection::service() {
    if (!host_)
        return;
    ENetEvent event{};
    while (enet_host_service(host_, &event, 0) > 0) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            Slot& slot = track(event.peer);
            if (slot.sinceMs < 0)
                slot.sinceMs = clock_.elapsed();
            if (!slot.closedHere)
                emit opened(slot.link);
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            const Slot& slot = slotOf(event.peer);
            const Link link = !slot.closedHere && event.channelID < probeChannel ? slot.link : 0;
            if (event.peer == peer_)
                heard_.start();
            if (event.peer == peer_ && event.channelID == probeChannel)
                if (const auto echo =
                        probes_.take({event.packet->data, event.packet->dataLength}, clockMs()))
                    sendProbeMessage(*echo);
            const QByteArray bytes(reinterpret_cast<const char*>(event.packet->data),
                                   static_cast<qsizetype>(event.packet->dataLength));
            enet_packet_destroy(event.packet);
            if (link != 0)
                emit received(link, static_cast<EnetChannel>(event.channelID), bytes);
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT:
            forget(static_cast<std::size_t>(event.peer - host_->peers),
                   event.data == closedOnPurpose);
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
    // Checked after what has arrived is taken: a program that was held up hears first what came
    // meanwhile.
    if (peer_ && heard_.elapsed() >= silenceTimeoutMs) {
        const auto slot = static_cast<std::size_t>(peer_ - host_->peers);
        enet_peer_disconnect_now(peer_, 0);
        forget(slot, false);
    }
    if (peer_)
        if (const auto probe = probes_.due(clockMs()))
            sendProbeMessage(*probe);
    closeOverdue();
}

void EnetConnection::closeOverdue() {
    const qint64 now = clock_.elapsed();
    for (std::size_t i = 0; host_ && i < host_->peerCount; ++i) {
        ENetPeer* peer = &host_->peers[i];
        if (peer->state == ENET_PEER_STATE_DISCONNECTED) {
            // ENet ends a connection that never opened on its own, with no event.
            if (slots_[i].link != 0)
                forget(i, false);
            continue;
        }
        // A connection ENet has only begun (the other side's first packet came) is tracked from
        // here: it holds a slot as much as one that is open.
        const Slot& slot = track(peer);
        if (peer == peer_ || slot.sinceMs < 0 || now - slot.sinceMs < greetingDeadlineMs)
            continue;
        enet_peer_disconnect_now(peer, 0);
        forget(i, false);
    }
}

void EnetConnection::forget(std::size_t slot, bool onPurpose) {
    const Slot was = slots_[slot];
    slots_[slot] = {};
    if (peer_ == &host_->peers[slot])
        setTaken(nullptr);
    if (was.link != 0 && !was.closedHere)
        emit closed(was.link, onPurpose);
}

void EnetConnection::take(Link link) {
    if (ENetPeer* peer = peerOf(link)) {
        setTaken(peer);
        heard_.start();
        probes_ = {};
        configurePeer(peer);
    }
}

void EnetConnection::letGo(Link link) {
    ENetPeer* peer = peerOf(link);
    if (!peer || peer != peer_)
        return;
    setTaken(nullptr);
    slotOf(peer).sinceMs = clock_.elapsed();
}

void EnetConnection::close(Link link) {
    ENetPeer* peer = peerOf(link);
    if (!peer)
        return;
    Slot& slot = slotOf(peer);
    slot.closedHere = true;
    // What is queued has the deadline's time to go; a greeting connection keeps its own.
    if (slot.sinceMs < 0 || peer == peer_)
        slot.sinceMs = clock_.elapsed();
    if (peer == peer_)
        setTaken(nullptr);
    enet_peer_disconnect_later(peer, closedOnPurpose);
    enet_host_flush(host_);
}

void EnetConnection::closeAll() {
    for (const Slot& slot : std::vector<Slot>(slots_))
        close(slot.link);
}

EnetConnection::Link EnetConnection::peer() const {
    return peer_ ? slots_[static_cast<std::size_t>(peer_ - host_->peers)].link : 0;
}

bool EnetConnection::idle() const {
    for (std::size_t i = 0; host_ && i < host_->peerCount; ++i)
        if (host_->peers[i].state != ENET_PEER_STATE_DISCONNECTED)
            return false;
    return true;
}

std::uint32_t EnetConnection::roundTripMs() const {
    return peer_ ? probes_.roundTripMs(clockMs()) : 0;
}

std::uint32_t EnetConnection::silentForMs() const {
    return peer_ ? static_cast<std::uint32_t>(heard_.elapsed()) : 0;
}

std::uint16_t EnetConnection::port() const {
    return host_ ? host_->address.port : 0;
}
