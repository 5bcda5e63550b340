// ENet for one match, driven from the Qt event loop: a socket notifier on ENet's socket wakes it
// when a datagram arrives, and `service` runs ENet's timers (resends, pings), the peer's silence
// clock and the deadlines at every control tick. A host's port holds a few connections at once,
// each known by a number of its own; the match takes one of them as its peer, and any other is
// closed greetingDeadlineMs after it opened, so that nobody holds the port by connecting and saying
// nothing. Channel 0 is reliable and ordered (greeting, refusal, goodbye), channel 1 unsequenced
// (the session's datagrams, which resend what matters themselves), channel 2 unsequenced and the
// peer's own (the round trip's probes). ENet's own limits are set for this game: packets of at
// most 4 KiB, 64 KiB waiting at most.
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
    // A connection's number: never used again for another one; 0 is none.
    using Link = std::uint64_t;

    // A peer from which no packet has come for this long is gone: the game's own clock, whatever
    // ENet's resends do.
    static constexpr std::uint32_t silenceTimeoutMs = 5000;
    static constexpr std::size_t maxPacketBytes = 4096;
    static constexpr std::size_t maxWaitingBytes = 64 * 1024;
    // Connections a host holds at once: its peer's and a few that are still greeting, so that a
    // second guest hears why it cannot play, and a stranger's connection does not keep out a
    // guest; at most half of them from one address.
    static constexpr std::size_t maxConnections = 8;
    static constexpr std::size_t maxConnectionsPerAddress = maxConnections / 2;
    // A connection not taken as the peer this long after it opened (or after it was let go) is
    // closed. A guest greets within two round trips and the first datagram of its match follows
    // within one more: at a 300 ms round trip, with a lost packet or two that ENet resends after
    // half a second or a second, that is under two seconds.
    static constexpr std::uint32_t greetingDeadlineMs = 3000;

    explicit EnetConnection(QObject* parent = nullptr);
    ~EnetConnection() override;

    // Waits for connections on the port, on every IPv4 address of this machine. False, with the
    // reason in `error`, when ENet cannot start or the port is taken.
    bool host(std::uint16_t port, QString& error);
    // Connects to a host at an IPv4 address (in host byte order). ENet's own time-out ends an
    // attempt that nobody answers; the deadline applies from the moment the host answers.
    bool join(std::uint32_t ipv4, std::uint16_t port, QString& error);

    // While no peer is taken, a question from the local network (PeerMessages.h) that reaches the
    // port is answered with `offer`; empty: not answered.
    void answerQuestions(std::vector<std::uint8_t> offer);

    void send(Link link, EnetChannel channel, std::span<const std::uint8_t> bytes);
    // Sends what is queued and hands over what has arrived; closes connections past their
    // deadline. At every control tick.
    void service();
    // Takes the connection as the match's peer: the deadline no longer applies to it, the silence
    // clock does.
    void take(Link link);
    // The peer is a connection like any other again: closed within greetingDeadlineMs unless the
    // other side closes it first.
    void letGo(Link link);
    // Closes the connection after what is queued for it, telling the other side it was closed on
    // purpose (closed() there says so). The deadline still applies until it is gone.
    void close(Link link);
    // Closes every connection at once, likewise.
    void closeAll();

    // The connection taken as the peer; 0 for none.
    Link peer() const;
    bool connected() const { return peer() != 0; }
    // No connection at all, not even one closing.
    bool idle() const;
    // The link's present round trip to the peer (RoundTripProbes), in milliseconds; 0 while there
    // is none, or before the first probe came back.
    std::uint32_t roundTripMs() const;
    // How long nothing has come from the peer, in milliseconds; 0 while there is none.
    std::uint32_t silentForMs() const;
    // The port the host waits on (the one chosen, when 0 was asked for).
    std::uint16_t port() const;

signals:
    // A connection is made: as a host, someone connected; as a guest, the host answered.
    void opened(EnetConnection::Link link);
    void received(EnetConnection::Link link, EnetChannel channel, const QByteArray& bytes);
    // A connection not closed here ended (a guest's attempt to connect included): `onPurpose`
    // when the other side closed it (close() there, or quitting), false when it fell silent for
    // silenceTimeoutMs, nobody answered, or it ran past its deadline here.
    void closed(EnetConnection::Link link, bool onPurpose);

private:
    // What is known of each of ENet's peer slots.
    struct Slot {
        Link link = 0;
        // Where the deadline counts from, on clock_; -1 while it does not count (a guest's
        // attempt to connect, which ENet's time-out ends).
        qint64 sinceMs = -1;
        // close() was called: nothing more of it is told.
        bool closedHere = false;
    };

    bool start(const void* address, std::size_t peers, QString& error);
    void watchSocket();
    Slot& slotOf(const _ENetPeer* peer);
    _ENetPeer* peerOf(Link link) const;
    // Gives a connection ENet has begun its number and starts its deadline, unless it has one.
    Slot& track(const _ENetPeer* peer);
    void closeOverdue();
    // Forgets the slot's connection, telling closed() unless it was closed here.
    void forget(std::size_t slot, bool onPurpose);
    void setTaken(_ENetPeer* peer);
    void sendProbeMessage(std::span<const std::uint8_t> bytes);
    std::uint32_t clockMs() const { return static_cast<std::uint32_t>(clock_.elapsed()); }

    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;
    // Since the peer was last heard from.
    QElapsedTimer heard_;
    std::vector<Slot> slots_;
    Link nextLink_ = 1;
    QElapsedTimer clock_;
    RoundTripProbes probes_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
