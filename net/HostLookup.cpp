#include "HostLookup.h"

#include <QByteArray>
#include <QUrl>

#include <netdb.h>
#include <netinet/in.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

struct HostLookup::Question {
    // Written on the asking thread only, under `mutex`; null once the answer is no longer wanted.
    QObject* context = nullptr;
    std::mutex mutex;
    // The name in ASCII (international names in their ACE form); empty for no valid name.
    QByteArray name;
    Answer answer;
};

namespace {

std::optional<std::uint32_t> firstIpv4(const QByteArray& name) {
    if (name.isEmpty())
        return std::nullopt;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_flags = AI_ADDRCONFIG;
    addrinfo* found = nullptr;
    int result = getaddrinfo(name.constData(), nullptr, &hints, &found);
    if (result == EAI_BADFLAGS) {
        hints.ai_flags = 0;
        result = getaddrinfo(name.constData(), nullptr, &hints, &found);
    }
    if (result != 0)
        return std::nullopt;
    std::optional<std::uint32_t> ipv4;
    for (const addrinfo* entry = found; entry && !ipv4; entry = entry->ai_next)
        if (entry->ai_family == AF_INET)
            ipv4 = ntohl(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return ipv4;
}

bool forgotten(HostLookup::Question& question) {
    const std::lock_guard lock(question.mutex);
    return question.context == nullptr;
}

// The program's one lookup thread and the questions waiting for it: at most one wanted question
// of each HostLookup, the forgotten ones dropped whenever a question comes.
class Resolver {
public:
    void ask(std::shared_ptr<HostLookup::Question> question) {
        const std::lock_guard lock(mutex_);
        std::erase_if(waiting_, [](const auto& waiting) { return forgotten(*waiting); });
        waiting_.push_back(std::move(question));
        if (!threadStarted_) {
            std::thread([this] { run(); }).detach();
            threadStarted_ = true;
        }
        wake_.notify_one();
    }

private:
    void run() {
        for (;;) {
            std::shared_ptr<HostLookup::Question> question = next();
            if (forgotten(*question))
                continue;
            const std::optional<std::uint32_t> ipv4 = firstIpv4(question->name);
            const std::lock_guard lock(question->mutex);
            if (question->context)
                QMetaObject::invokeMethod(
                    question->context,
                    [question, ipv4] {
                        if (question->context)
                            question->answer(ipv4);
                    },
                    Qt::QueuedConnection);
        }
    }

    std::shared_ptr<HostLookup::Question> next() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !waiting_.empty(); });
        std::shared_ptr<HostLookup::Question> question = std::move(waiting_.front());
        waiting_.pop_front();
        return question;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<HostLookup::Question>> waiting_;
    bool threadStarted_ = false;
};

// Never destroyed: its thread may still be inside getaddrinfo when the program ends.
Resolver& resolver() {
    static Resolver* const one = new Resolver;
    return *one;
}

} // namespace

HostLookup::~HostLookup() {
    forget();
}

void HostLookup::forget() {
    if (!asked_)
        return;
    const std::lock_guard lock(asked_->mutex);
    asked_->context = nullptr;
}

void HostLookup::lookUp(const QString& name, Answer answer) {
    forget();
    asked_ = std::make_shared<Question>();
    asked_->context = context_;
    asked_->name = QUrl::toAce(name);
    asked_->answer = std::move(answer);
    resolver().ask(asked_);
}
