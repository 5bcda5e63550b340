// One ENet connection with one peer, driven from the Qt event loop: a socket notifier on ENet's
// socket wakes it when a datagram arrives, and `service` runs ENet's timers (resends, pings) and
// the silence clock at every control tick. Channel 0 is reliable and ordered (greeting, goodbye),
// channel 1 unsequenced (the session's datagrams, which resend what matters themselves), channel 2
// unsequenced and the connection's own (the round trip's probes). ENet's own limits are set for
// this game: one peer, packets of at most 4 KiB, 64 KiB waiting at most.
#pragma once

#include "RoundTripProbes.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class QSocketNotifier;
struct _ENetHost;
struct _ENetPeer;

enum class EnetChannel : std::uint8_t { Reliable, Unsequenced };

class EnetConnection : public QObject {
    Q_OBJECT

public:
    // A connected peer from which no packet has come for this long is gone: the game's own clock,
    // whatever ENet's resends do.
    static constexpr std::uint32_t silenceTimeoutMs = 5000;
    static constexpr std::size_t maxPacketBytes = 4096;
    static constexpr std::size_t maxWaitingBytes = 64 * 1024;

    explicit EnetConnection(QObject* parent = nullptr);
    ~EnetConnection() override;

    // Waits for one peer on the port, on every IPv4 address of this machine. False, with the
    // reason in `error`, when ENet cannot start or the port is taken.
    bool host(std::uint16_t port, QString& error);
    // Connects to a host at an IPv4 address (in host byte order).
    bool join(std::uint32_t ipv4, std::uint16_t port, QString& error);

    // While no peer is connected, a question from the local network (PeerMessages.h) that reaches
    // the port is answered with `offer`; empty: not answered.
    void answerQuestions(std::vector<std::uint8_t> offer);

    void send(EnetChannel channel, std::span<const std::uint8_t> bytes);
    // Sends what is queued and hands over what has arrived; at every control tick.
    void service();
    // Says goodbye to the peer (ENet's own disconnect, after what is queued) and waits for no one.
    void disconnectPeer();

    bool connected() const { return peer_ != nullptr && connected_; }
    // The link's present round trip (RoundTripProbes), in milliseconds; 0 while not connected or
    // before the first probe came back.
    std::uint32_t roundTripMs() const;
    // How long nothing has come from the connected peer, in milliseconds; 0 while not connected.
    std::uint32_t silentForMs() const;
    // The port the host waits on (the one chosen, when 0 was asked for).
    std::uint16_t port() const;

signals:
    void peerConnected();
    void received(EnetChannel channel, const QByteArray& bytes);
    // The peer said goodbye, or fell silent for silenceTimeoutMs.
    void peerDisconnected();

private:
    bool start(const void* address, std::size_t peers, QString& error);
    void watchSocket();
    void sendProbeMessage(std::span<const std::uint8_t> bytes);
    std::uint32_t clockMs() const { return static_cast<std::uint32_t>(clock_.elapsed()); }

    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;
    bool connected_ = false;
    // Since the connected peer was last heard from.
    QElapsedTimer heard_;
    QElapsedTimer clock_;
    RoundTripProbes probes_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
