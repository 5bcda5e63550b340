#include "RawEnetClient.h"

#include <QTest>
#include <QtEndian>

#include <enet/enet.h>

#include <stdexcept>

RawEnetClient::RawEnetClient(std::uint32_t ownIpv4, std::size_t connections) {
    if (enet_initialize() != 0)
        throw std::runtime_error("ENet could not start");
    ENetAddress own{};
    own.host = qToBigEndian(ownIpv4);
    host_ = enet_host_create(&own, connections, 2, 0, 0);
    if (!host_)
        throw std::runtime_error("no ENet host on that address");
}

RawEnetClient::~RawEnetClient() {
    enet_host_destroy(host_);
    enet_deinitialize();
}

void RawEnetClient::connect(std::uint16_t port) {
    ENetAddress to{};
    to.host = qToBigEndian(std::uint32_t{0x7f000001});
    to.port = port;
    ENetPeer* peer = enet_host_connect(host_, &to, 2, 0);
    if (!first_)
        first_ = peer;
    enet_host_flush(host_);
}

void RawEnetClient::service() {
    ENetEvent event{};
    while (enet_host_service(host_, &event, 0) > 0) {
        const bool first = event.peer == first_;
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            connected_ = connected_ || first;
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            if (first)
                received_.push_back({event.channelID,
                                     QByteArray(reinterpret_cast<const char*>(event.packet->data),
                                                static_cast<qsizetype>(event.packet->dataLength))});
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            if (first) {
                connected_ = false;
                disconnected_ = true;
                disconnectData_ = event.data;
            }
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
}

bool RawEnetClient::serviceUntil(const std::function<bool()>& done, int ms) {
    return QTest::qWaitFor(
        [&] {
            service();
            return done();
        },
        ms);
}

void RawEnetClient::send(std::uint8_t channel, std::span<const std::uint8_t> bytes, bool reliable) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                            reliable ? ENET_PACKET_FLAG_RELIABLE
                                                     : ENET_PACKET_FLAG_UNSEQUENCED |
                                                           ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    if (enet_peer_send(first_, channel, packet) != 0)
        enet_packet_destroy(packet);
    enet_host_flush(host_);
}
