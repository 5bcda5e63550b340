// An ENet client on a loopback address of its own, driven by hand, for tests that play a stranger:
// it opens connections as the game does, but sends only what the test tells it, takes packets of
// any size, and is serviced only when the test says so (never, for a connection left half-open).
#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

class RawEnetClient {
public:
    struct Packet {
        std::uint8_t channel = 0;
        QByteArray bytes;
    };

    // On `ownIpv4` (host byte order, in 127.0.0.0/8), with room for `connections` at once.
    explicit RawEnetClient(std::uint32_t ownIpv4 = 0x7f000001, std::size_t connections = 1);
    ~RawEnetClient();
    RawEnetClient(const RawEnetClient&) = delete;
    RawEnetClient& operator=(const RawEnetClient&) = delete;

    // Starts a connection to 127.0.0.1 at `port`: ENet's first packet leaves at once.
    void connect(std::uint16_t port);
    // Runs ENet once, gathering what arrived.
    void service();
    // Runs the event loop, servicing this client, until `done` or `ms` have passed.
    bool serviceUntil(const std::function<bool()>& done, int ms);
    // The first connection's state.
    bool connected() const { return connected_; }
    bool disconnected() const { return disconnected_; }
    // The number ENet's disconnect carried, when the other side ended the connection.
    std::uint32_t disconnectData() const { return disconnectData_; }
    // Sends on the first connection; `reliable` or else unsequenced.
    void send(std::uint8_t channel, std::span<const std::uint8_t> bytes, bool reliable);
    const std::vector<Packet>& received() const { return received_; }

private:
    _ENetHost* host_ = nullptr;
    _ENetPeer* first_ = nullptr;
    bool connected_ = false;
    bool disconnected_ = false;
    std::uint32_t disconnectData_ = 0;
    std::vector<Packet> received_;
};
