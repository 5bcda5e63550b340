// Looks up a host's name for its first IPv4 address, off the GUI thread: one lookup at a time in
// the whole program, on a thread of its own, the answer handed to the asking object's thread by a
// queued call. A name that is no valid host name, or that finds no IPv4 address, is answered with
// none. A newer question from the same HostLookup replaces its older one, whose answer is never
// given, nor any after the HostLookup is gone.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class HostLookup {
public:
    using Answer = std::function<void(std::optional<std::uint32_t> ipv4)>;

    // The answers are called on `context`'s thread.
    explicit HostLookup(QObject* context) : context_(context) {}
    ~HostLookup();
    HostLookup(const HostLookup&) = delete;
    HostLookup& operator=(const HostLookup&) = delete;

    void lookUp(const QString& name, Answer answer);

    struct Question;

private:
    void forget();

    QObject* context_;
    std::shared_ptr<Question> asked_;
};
