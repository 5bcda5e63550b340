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

// What each host answers a question from the local network with; ENet's callback has no place of
// its own for it.
std::map<const ENetHost*, std::vector<std::uint8_t>>& offers() {
    static std::map<const ENetHost*, std::vector<std::uint8_t>> byHost;
    return byHost;
}

// Sees every datagram before ENet does: a question is answered here (while the host is free) and
// never reaches ENet, which would drop it anyway.
int ENET_CALLBACK interceptQuestions(ENetHost* host, ENetEvent*) {
    if (!isGameQuestion({host->receivedData, host->receivedDataLength}))
        return 0;
    const auto offer = offers().find(host);
    if (offer != offers().end() && !offer->second.empty() && host->connectedPeers == 0) {
        ENetBuffer buffer{};
        buffer.data = offer->second.data();
        buffer.dataLength = offer->second.size();
        enet_socket_send(host->socket, &host->receivedAddress, &buffer, 1);
    }
    return 1;
}

// ENet's own time-out on a connected peer, set beyond anything it can reach (its clock wraps at a
// day): whether the peer is gone is the silence clock's to say. ENet's would drop a peer whose one
// reliable packet in flight (its ping, mostly) went unacknowledged through five resends, each lost
// on the way or on the way back, while the session's datagrams kept arriving: at 10 % loss each
// way that came every few thousand pings, a match in two of ten minutes.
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
    if (host_) {
        offers().erase(host_);
        if (peer_)
            enet_peer_disconnect_now(peer_, 0);
        enet_host_destroy(host_);
    }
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
    host_->duplicatePeers = 1;
    host_->intercept = interceptQuestions;
    watchSocket();
    return true;
}

bool EnetConnection::host(std::uint16_t port, QString& error) {
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    return start(&address, 1, error);
}

bool EnetConnection::join(std::uint32_t ipv4, std::uint16_t port, QString& error) {
    if (!start(nullptr, 1, error))
        return false;
    ENetAddress peerAddress{};
    peerAddress.host = qToBigEndian(ipv4);
    peerAddress.port = port;
    peer_ = enet_host_connect(host_, &peerAddress, channelCount, 0);
    if (!peer_) {
        error = QStringLiteral("no connection could be started");
        return false;
    }
    // Until the connection is made only the time-out applies; the rest when it is.
    enet_peer_timeout(peer_, 0, silenceTimeoutMs, silenceTimeoutMs);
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
        offers()[host_] = std::move(offer);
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

void EnetConnection::send(EnetChannel channel, std::span<const std::uint8_t> bytes) {
    if (!connected() || bytes.size() > maxPacketBytes)
        return;
    sendPacket(host_, peer_, static_cast<enet_uint8>(channel),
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
    while (host_ && enet_host_service(host_, &event, 0) > 0) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            // The host takes its one peer (ENet refuses any other while it is there); the guest
            // hears its connection made.
            peer_ = event.peer;
            connected_ = true;
            heard_.start();
            probes_ = {};
            configurePeer(peer_);
            emit peerConnected();
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            const bool ours = event.peer == peer_ && event.channelID < channelCount;
            if (ours)
                heard_.start();
            if (ours && event.channelID == probeChannel) {
                if (const auto echo =
                        probes_.take({event.packet->data, event.packet->dataLength}, clockMs()))
                    sendProbeMessage(*echo);
            } else if (ours) {
                emit received(static_cast<EnetChannel>(event.channelID),
                              QByteArray(reinterpret_cast<const char*>(event.packet->data),
                                         static_cast<qsizetype>(event.packet->dataLength)));
            }
            enet_packet_destroy(event.packet);
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT:
            if (event.peer == peer_) {
                peer_ = nullptr;
                connected_ = false;
                emit peerDisconnected();
            }
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
    // Checked after what has arrived is taken: a program that was held up hears first what came
    // meanwhile.
    if (connected() && heard_.elapsed() >= silenceTimeoutMs) {
        enet_peer_disconnect_now(peer_, 0);
        peer_ = nullptr;
        connected_ = false;
        emit peerDisconnected();
    }
    if (connected())
        if (const auto probe = probes_.due(clockMs()))
            sendProbeMessage(*probe);
}

void EnetConnection::disconnectPeer() {
    if (!peer_)
        return;
    enet_peer_disconnect_later(peer_, 0);
    enet_host_flush(host_);
    connected_ = false;
}

std::uint32_t EnetConnection::roundTripMs() const {
    return connected() ? probes_.roundTripMs(clockMs()) : 0;
}

std::uint32_t EnetConnection::silentForMs() const {
    return connected() ? static_cast<std::uint32_t>(heard_.elapsed()) : 0;
}

std::uint16_t EnetConnection::port() const {
    return host_ ? host_->address.port : 0;
}
