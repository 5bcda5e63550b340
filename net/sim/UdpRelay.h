// A relay on 127.0.0.1 between one client and a target port, for tests: it forwards every datagram
// both ways after a seeded delay and jitter, drops a seeded share of them, and on demand drops all
// (a peer whose network went away), holds all back until let go (a peer that was stopped), or
// keeps the client's first few, as an eavesdropper would, to replay them. Bounded: at most
// maxInFlight datagrams wait at once.
#pragma once

#include "SplitMix64.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>

#include <cstdint>
#include <utility>
#include <vector>

class UdpRelay : public QObject {
    Q_OBJECT

public:
    static constexpr int maxInFlight = 4096;

    // A datagram the client sent, and when it came (milliseconds since the relay began).
    struct Captured {
        qint64 atMs = 0;
        QByteArray bytes;
    };

    struct Conditions {
        int delayMs = 0;
        int jitterMs = 0;
        std::uint32_t lossPer10k = 0;
    };

    UdpRelay(std::uint16_t targetPort, Conditions conditions, std::uint64_t seed);
    // The port clients send to.
    std::uint16_t port() const { return front_.localPort(); }
    void setSilent(bool silent) { silent_ = silent; }
    void setConditions(Conditions conditions) { conditions_ = conditions; }
    // Keeps the first `most` datagrams the client sends from now on.
    void capture(std::size_t most) { captureMost_ = most; }
    const std::vector<Captured>& captured() const { return captured_; }
    // Holds back every datagram, or hands on, in order, those held back.
    void setHeld(bool held);
    // Bytes handed on toward the target and toward the client.
    std::uint64_t bytesToTarget() const { return bytes_[0]; }
    std::uint64_t bytesToClient() const { return bytes_[1]; }

private:
    void pass(QUdpSocket& from, bool towardTarget);
    void handOn(const QByteArray& bytes, bool towardTarget);

    std::uint16_t targetPort_;
    Conditions conditions_;
    SplitMix64 draws_;
    QUdpSocket front_;
    QUdpSocket back_;
    QHostAddress client_;
    std::uint16_t clientPort_ = 0;
    bool silent_ = false;
    bool held_ = false;
    std::vector<std::pair<QByteArray, bool>> heldBack_;
    int inFlight_ = 0;
    QElapsedTimer clock_;
    std::size_t captureMost_ = 0;
    std::vector<Captured> captured_;
    std::uint64_t bytes_[2]{};
};
