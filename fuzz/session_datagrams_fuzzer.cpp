// libFuzzer entry point for what a peer can send: each input is a script for one session of a
// match. Every datagram in it goes to each decoder of the network messages and to the session
// itself, between ticks the session runs and datagrams it sends; the session must neither crash
// nor grow, and a datagram any decoder accepts must encode back to the same bytes.
#include "ByteReader.h"
#include "PeerMessages.h"
#include "RollbackSession.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct NowhereLink : SessionLink {
    void send(std::span<const std::uint8_t> bytes) override {
        largest = std::max(largest, bytes.size());
    }
    std::size_t largest = 0;
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "session fuzzer: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

// Whatever a decoder accepts comes back out of its encoder unchanged.
void checkRoundTrips(std::span<const std::uint8_t> bytes) {
    const auto same = [&](const std::vector<std::uint8_t>& encoded) {
        return std::equal(encoded.begin(), encoded.end(), bytes.begin(), bytes.end());
    };
    if (const auto message = decodeMessage(bytes); message && !same(encodeMessage(*message)))
        fail("a session datagram encodes otherwise");
    if (const auto hello = decodeHello(bytes); hello && !same(encodeHello(*hello)))
        fail("a greeting encodes otherwise");
    if (const auto offer = decodeGameOnOffer(bytes); offer && !same(encodeGameOnOffer(*offer)))
        fail("a game on offer encodes otherwise");
    (void)helloProtocol(bytes);
    (void)decodeRefusal(bytes);
    (void)decodeRejection(bytes);
    (void)isGoodbye(bytes);
    (void)isGameQuestion(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader input(data, size);
    NowhereLink link;
    const std::uint8_t setup = input.byte();
    RollbackSession session({MatchConfig{.seed = setup, .width = 200, .height = 150},
                             setup & 1 ? Side::Right : Side::Left, setup % 4u},
                            link);
    std::vector<std::uint8_t> datagram;
    while (!input.empty()) {
        const std::uint8_t code = input.byte();
        switch (code % 4) {
        case 0: {
            SideInput local;
            local.upHeld = (code & 0x10) != 0;
            local.downHeld = (code & 0x20) != 0;
            local.command = static_cast<MatchCommand>((code >> 6) % 4);
            session.advance(local);
            break;
        }
        case 1:
            session.sendUpdate();
            break;
        default: {
            // A datagram of up to 1 023 bytes.
            const std::size_t length = input.number<std::uint16_t>() % 1024;
            datagram.clear();
            for (std::size_t i = 0; i < length && !input.empty(); ++i)
                datagram.push_back(input.byte());
            checkRoundTrips(datagram);
            session.receive(datagram);
            break;
        }
        }
    }
    // The header, a run for every input, and a hash.
    if (link.largest > 19 + 7 * SessionMessage::maxInputs + 12)
        fail("a datagram larger than its bound");
    return 0;
}
