// Where a rollback session's datagrams go: a transport that may lose, repeat, delay or reorder
// them. Received datagrams are handed to the session.
#pragma once

#include <cstdint>
#include <span>

class SessionLink {
public:
    virtual ~SessionLink() = default;
    virtual void send(std::span<const std::uint8_t> bytes) = 0;
};
