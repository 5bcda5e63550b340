/*
 * Sends one encoded question by UDP to each address in turn and gathers the offers that come back.
 * The socket, its notifier and the repeat timer live together in Asking; start() sets them up,
 * ask() sends on each timer tick, and the notifier calls takeAnswers() from the event loop when
 * datagrams wait. Offers that decode and are new go into found_, which is kept across repeated
 * starts, so a game already listed is not signalled again.
 */
#include "GameFinder.h"

#include "Ipv4Address.h"

#include <QSocketNotifier>
#include <QTimer>

#include <enet/enet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>

namespace {

// Asked four times, half a second apart: a lost question or answer costs half a second.
constexpr int askings = 4;
constexpr int askingIntervalMs = 500;
// Longer answers are dropped (no offer is that long); at most this many are read at one wake, the
// rest at the next, so that a flood cannot hold the event loop.
constexpr std::size_t maxAnswerBytes = 1024;
constexpr int maxAnswersAtOnce = 64;

} // namespace

struct GameFinder::Asking {
    ENetSocket socket = ENET_SOCKET_NULL;
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer again;

    // The notifier watches the socket's descriptor, so it goes first. Left to the members' own
    // destruction, it would outlive the socket closed in this body.
    ~Asking() {
        notifier.reset();
        if (socket != ENET_SOCKET_NULL)
            enet_socket_destroy(socket);
    }
};

GameFinder::GameFinder(QStringList askAt, std::uint16_t port, QObject* parent)
    : QObject(parent), askAt_(std::move(askAt)), port_(port), asking_(std::make_unique<Asking>()) {
    asking_->again.setInterval(askingIntervalMs);
    connect(&asking_->again, &QTimer::timeout, this, &GameFinder::ask);
}

// Defined here, where Asking is complete, because the unique_ptr must be able to delete it.
GameFinder::~GameFinder() = default;

QStringList GameFinder::localNetwork() {
    QStringList addresses{ipv4Text(INADDR_LOOPBACK)};
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return addresses;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, hence the null checks before each family is
        // read. Loopback normally lacks the broadcast flag, which is why its address is put in by
        // hand above.
        if (!(entry->ifa_flags & IFF_UP) || !(entry->ifa_flags & IFF_BROADCAST) ||
            !entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !entry->ifa_broadaddr ||
            entry->ifa_broadaddr->sa_family != AF_INET)
            continue;
        const QString broadcast = ipv4Text(
            ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_broadaddr)->sin_addr.s_addr));
        // Two interfaces on one subnet, such as cable and wireless, share a broadcast address; it
        // is asked once.
        if (!addresses.contains(broadcast))
            addresses << broadcast;
    }
    freeifaddrs(interfaces);
    return addresses;
}

void GameFinder::start() {
    if (asking_->socket == ENET_SOCKET_NULL) {
        // A socket of any port on every IPv4 address, that may send to a broadcast address.
        const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
        if (socket == ENET_SOCKET_NULL)
            return;
        asking_->socket = socket;
        const ENetAddress any{.host = ENET_HOST_ANY, .port = 0};
        // Without non-blocking mode, the read in takeAnswers() that finds nothing waiting would
        // stall the event loop instead of returning 0.
        if (enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1) != 0 ||
            enet_socket_set_option(socket, ENET_SOCKOPT_BROADCAST, 1) != 0 ||
            enet_socket_bind(socket, &any) != 0)
            return;
        asking_->notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        connect(asking_->notifier.get(), &QSocketNotifier::activated, this,
                &GameFinder::takeAnswers);
    }
    if (!asking_->notifier)
        return;
    // The first question goes at once and the timer sends the others, at about 500, 1000 and 1500
    // ms. Calling start() again begins a new round on the same socket.
    asked_ = 0;
    ask();
    asking_->again.start();
}

void GameFinder::ask() {
    std::vector<std::uint8_t> question = encodeGameQuestion();
    ENetBuffer buffer{};
    buffer.data = question.data();
    buffer.dataLength = question.size();
    for (const QString& text : askAt_)
        if (const std::optional<std::uint32_t> ipv4 = parseIpv4(text)) {
            const ENetAddress to{.host = ENET_HOST_TO_NET_32(*ipv4), .port = port_};
            enet_socket_send(asking_->socket, &to, &buffer, 1);
        }
    // Only the asking ends here: the notifier stays, so late answers are still taken.
    if (++asked_ == askings)
        asking_->again.stop();
}

void GameFinder::takeAnswers() {
    std::array<std::uint8_t, maxAnswerBytes> bytes;
    for (int answers = 0; answers < maxAnswersAtOnce; ++answers) {
        ENetAddress from{};
        ENetBuffer buffer{};
        buffer.data = bytes.data();
        buffer.dataLength = bytes.size();
        // 0: nothing more waits; below 0: an answer too long, or an error.
        const int length = enet_socket_receive(asking_->socket, &from, &buffer, 1);
        if (length == 0)
            return;
        if (length < 0)
            continue;
        const std::optional<GameOnOffer> offer =
            decodeGameOnOffer({bytes.data(), static_cast<std::size_t>(length)});
        if (!offer || found_.size() >= maxGames)
            continue;
        const QString address = ipv4Text(ENET_NET_TO_HOST_32(from.host));
        // A host may answer each of the four questions. The port compared is the one in the offer,
        // so two games at one address are listed separately.
        const bool known = std::any_of(found_.begin(), found_.end(), [&](const Found& game) {
            return game.address == address && game.offer.port == offer->port;
        });
        if (known)
            continue;
        found_.append({address, *offer});
        emit gameFound(found_.back());
    }
}
