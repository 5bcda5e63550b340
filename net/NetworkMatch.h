// A match with a player on another machine, over one ENet connection: the greeting each side
// opens with (the host's names the match), the refusal of another protocol, the rollback session
// run at the pace of the real clock, and goodbye. The local player's input is asked for at each
// control tick the session can run.
#pragma once

#include "DesyncLog.h"
#include "EnetConnection.h"
#include "PeerMessages.h"
#include "RollbackSession.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class NetworkMatch : public QObject {
    Q_OBJECT

public:
    enum class State {
        // Opening the connection, or greeting.
        Connecting,
        // A host with no guest yet.
        Waiting,
        Playing,
        // The other side said goodbye or fell silent; a host waits for another guest meanwhile.
        PeerLeft,
        // The other side speaks another protocol (refusedProtocol says which).
        Refused,
        // The two matches came apart (the session's desync says where).
        Desynced,
        // The connection could not be opened (the reason goes to stderr), or the host's name was
        // not found.
        Failed,
        NotFound,
    };

    struct Options {
        PeerRole role = PeerRole::Host;
        // The name sent to the other side; empty sends none.
        std::string name;
        // The host's: the match both play (the seed, the field, the settings), asked for when the
        // guest connects.
        std::function<MatchConfig()> matchOnOffer;
        std::uint32_t inputDelay = 1;
        // Where to write the match's inputs and hashes, for a desync; empty: nowhere.
        QString desyncLogPath;
    };
    using InputSampler = std::function<SideInput()>;

    NetworkMatch(Options options, InputSampler sampleLocalInput, QObject* parent = nullptr);
    ~NetworkMatch() override;

    bool host(std::uint16_t port);
    // Joins the host at an IPv4 address, or at a name looked up first (meanwhile: Connecting).
    void join(const QString& host, std::uint16_t port);
    // Says goodbye and stops.
    void leave();

    State state() const { return state_; }
    std::uint16_t refusedProtocol() const { return refusedProtocol_; }
    const std::string& peerName() const { return peerName_; }
    std::uint32_t roundTripMs() const { return connection_.roundTripMs(); }
    std::uint16_t port() const { return connection_.port(); }
    // How long the other side has been silent, in milliseconds; 0 while not connected.
    std::uint32_t peerSilenceMs() const { return connection_.silentForMs(); }
    // The match, from the moment both have greeted; null before.
    const RollbackSession* session() const { return session_.get(); }
    RollbackSession* session() { return session_.get(); }
    // Datagrams that came before the greetings, or were no message of the protocol.
    std::uint64_t droppedMessages() const { return dropped_; }

signals:
    void stateChanged();
    // A control tick ran, or the confirmed view may have changed.
    void ticked();

private:
    void setState(State state);
    // The connection could not be opened, for `reason`.
    void fail(const QString& reason);
    // The match is over: a guest stops, a host waits for its next guest.
    void endWith(State state);
    void joinAt(std::uint32_t ipv4, std::uint16_t port);
    void greet();
    void take(EnetChannel channel, const QByteArray& bytes);
    void takeGreeting(std::span<const std::uint8_t> bytes);
    void onTimer();

    // Sends the session's datagrams on the unsequenced channel.
    struct ConnectionLink : SessionLink {
        explicit ConnectionLink(EnetConnection& connection) : connection_(connection) {}
        void send(std::span<const std::uint8_t> bytes) override {
            connection_.send(EnetChannel::Unsequenced, bytes);
        }
        EnetConnection& connection_;
    };

    Options options_;
    InputSampler sample_;
    EnetConnection connection_;
    ConnectionLink link_{connection_};
    std::unique_ptr<RollbackSession> session_;
    State state_ = State::Connecting;
    std::uint16_t refusedProtocol_ = 0;
    std::string peerName_;
    std::optional<MatchConfig> agreedMatch_;
    bool greeted_ = false;
    std::uint64_t dropped_ = 0;
    DesyncLog desyncLog_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::int64_t nextTickMicros_ = 0;
};
