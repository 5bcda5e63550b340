// Finds the games hosted on the local network: asks at the game's port of each address it is
// given (the local network's broadcast addresses, and this machine), several times within the
// first two seconds, and lists each host that answers, once. Answers are untrusted: anything but
// a well-formed offer is dropped, and the list is bounded.
#pragma once

#include "PeerMessages.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class GameFinder : public QObject {
    Q_OBJECT

public:
    static constexpr int maxGames = 32;

    struct Found {
        // The host's IPv4 address, as text.
        QString address;
        GameOnOffer offer;
    };

    // `askAt`: IPv4 addresses, as text.
    GameFinder(QStringList askAt, std::uint16_t port, QObject* parent = nullptr);
    ~GameFinder() override;
    // The local network's broadcast addresses, and this machine's loopback.
    static QStringList localNetwork();

    void start();
    const QList<Found>& found() const { return found_; }

signals:
    void gameFound(const GameFinder::Found& game);

private:
    struct Asking;
    void ask();
    void takeAnswers();

    QStringList askAt_;
    std::uint16_t port_;
    std::unique_ptr<Asking> asking_;
    int asked_ = 0;
    QList<Found> found_;
};
