// A match with a player on another machine, over ENet: the greetings (the host's names the match
// and a fresh number the guest's must return), the refusal of another protocol, the rejection of
// a guest the host will not take, the rollback session run at the pace of the real clock, and
// goodbye. A host takes one guest at a time and sends any other away as busy; whatever becomes of
// an attempt or a match, it waits for the next guest. The local player's input is asked for at
// each control tick the session can run.
#pragma once

#include "DesyncLog.h"
#include "EnetConnection.h"
#include "HostLookup.h"
#include "Pacer.h"
#include "PeerMessages.h"
#include "RecordingFile.h"
#include "RollbackSession.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

class NetworkMatch : public QObject {
    Q_OBJECT

public:
    enum class State {
        // A guest opening its connection, or greeting.
        Connecting,
        // A host with no guest: at first, and again after each attempt or match (ended() says how
        // the last one ended).
        Waiting,
        // From the other side's first datagram of the match on.
        Playing,
        // The other side said goodbye.
        PeerLeft,
        // The other side speaks another protocol (refusedProtocol says which).
        Refused,
        // The two matches came apart (desyncTick says where).
        Desynced,
        // The connection could not be opened (the reason goes to stderr), or the host's name was
        // not found.
        Failed,
        NotFound,
        // The other side fell silent, or its connection ended without a goodbye.
        PeerLost,
        // A guest's join that failed: nobody answered or greeted in time; the host has its other
        // player; the host did not accept this guest's greeting; the host's greeting offered a
        // match this game cannot play.
        NoAnswer,
        Busy,
        Rejected,
        Unplayable,
    };

    struct Options {
        PeerRole role = PeerRole::Host;
        // The name sent to the other side; empty sends none.
        std::string name;
        // The host's: the match both play (the seed, the field, the settings), asked for when a
        // guest connects.
        std::function<MatchConfig()> matchOnOffer;
        std::uint32_t inputDelay = 1;
        // Where to write the match's inputs and hashes, for a desync; empty: nowhere.
        QString desyncLogPath;
        // The run's recording (--record), which the match goes into as well; null: none.
        RecordingFile* recording = nullptr;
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
    // A waiting host's: how its last attempt or match ended (PeerLeft, PeerLost, Refused or
    // Desynced); nothing before the first, and while a match runs.
    std::optional<State> ended() const { return ended_; }
    std::uint16_t refusedProtocol() const { return refusedProtocol_; }
    // The tick where the last match came apart.
    std::uint64_t desyncTick() const { return desyncTick_; }
    // The other player's name, from the moment the match runs (and after it ended).
    const std::string& peerName() const { return peerName_; }
    std::uint32_t roundTripMs() const { return connection_.roundTripMs(); }
    std::uint16_t port() const { return connection_.port(); }
    // How long the other side has been silent, in milliseconds; 0 while not connected.
    std::uint32_t peerSilenceMs() const { return connection_.silentForMs(); }
    // The match, from the moment both have greeted; for a host that waits again, the last one
    // until the next begins (its figures stay to be read); null before.
    const RollbackSession* session() const { return session_ ? session_.get() : last_.get(); }
    RollbackSession* session() { return session_ ? session_.get() : last_.get(); }
    // Datagrams that came from no match, or were no message of the protocol.
    std::uint64_t droppedMessages() const { return dropped_; }
    // Greetings answered with a refusal or a rejection.
    std::uint64_t refusedGreetings() const { return refusedGreetings_; }

signals:
    void stateChanged();
    // A control tick ran, or the confirmed view may have changed.
    void ticked();

private:
    using Link = EnetConnection::Link;
    // What a host sent a connection that has not greeted yet.
    struct Offer {
        std::uint64_t nonce = 0;
        MatchConfig match;
    };

    void setState(State state);
    // The connection could not be opened, for `reason`.
    void fail(const QString& reason);
    void joinAt(std::uint32_t ipv4, std::uint16_t port);
    void onOpened(Link link);
    void onClosed(Link link, bool onPurpose);
    void take(Link link, EnetChannel channel, const QByteArray& bytes);
    void hostHears(Link link, std::span<const std::uint8_t> bytes);
    void guestHears(Link link, std::span<const std::uint8_t> bytes);
    // Sends a refusal or rejection and closes the connection.
    void turnAway(Link link, const std::vector<std::uint8_t>& answer);
    void startSession(Link link, const MatchConfig& match, std::string peerName);
    // The match's connection ended, or the other side said goodbye: `how` (PeerLeft, PeerLost).
    void peerGone(State how);
    // A guest's join or match is over.
    void stop(State state);
    // A host forgets the match or attempt and waits for its next guest; `how` it ended, if it
    // is to be told.
    void waitAgain(std::optional<State> how);
    // One control tick: ENet's service, and the match's tick once it plays.
    std::uint32_t runTick();
    void runMatchTick();
    bool afterTicks(int ran);

    // Sends the session's datagrams on the unsequenced channel, to the connection whose match it
    // is.
    struct ConnectionLink : SessionLink {
        ConnectionLink(EnetConnection& connection, const Link& link)
            : connection_(connection), link_(link) {}
        void send(std::span<const std::uint8_t> bytes) override {
            connection_.send(link_, EnetChannel::Unsequenced, bytes);
        }
        EnetConnection& connection_;
        const Link& link_;
    };

    Options options_;
    InputSampler sample_;
    EnetConnection connection_;
    // The connection whose match the session is: greeted, and played once its first datagram
    // came.
    Link sessionLink_ = 0;
    ConnectionLink link_{connection_, sessionLink_};
    std::unique_ptr<RollbackSession> session_;
    std::unique_ptr<RollbackSession> last_;
    State state_ = State::Connecting;
    std::optional<State> ended_;
    std::uint16_t refusedProtocol_ = 0;
    std::uint64_t desyncTick_ = 0;
    std::string peerName_;
    std::string sessionPeerName_;
    // A host's connections that have not greeted yet: at most one a slot of the connection.
    std::map<Link, Offer> offers_;
    std::uint64_t dropped_ = 0;
    std::uint64_t refusedGreetings_ = 0;
    DesyncLog desyncLog_;
    HostLookup lookup_{this};
    Pacer pacer_;
};
