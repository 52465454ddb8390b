/*
 * Resolves host names on detached worker threads and delivers the answers on the thread that calls
 * poll. resolve stores the callback under a new id, the answer lands in the mailbox under the same
 * id, and poll matches the two and runs the callback. Cancelling just erases the callback, so a
 * late answer finds no match and is dropped. The mutex guards the mailbox alone; callbacks_ has no
 * lock, so resolve, poll and cancel must not run at the same time.
 */
#include "runtime/net/NameResolver.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "runtime/events/Errors.h"

namespace runtime {

/// Where workers leave their results. Shared with them, so that a worker still inside getaddrinfo when the
/// resolver goes need not be waited for: it finishes on its own and its result is dropped.
struct NameResolver::Mailbox {
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, ResolveResult>> done;
    // Runs with the mutex held, so it must not call poll or setWake, or resolve a dotted address,
    // each of which would lock the mutex again.
    std::function<void()> wake;
};

namespace {

ResolveResult lookUp(const std::string& host)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps getaddrinfo from listing each address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int status = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    ResolveResult result;
    if (status != 0) {
        result.error = gai_strerror(status);
        return result;
    }
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET && entry->ai_addr) {
            sockaddr_in address{};
            std::memcpy(&address, entry->ai_addr, sizeof address);
            result.addresses.push_back(Ipv4Address::fromNetworkOrder(address.sin_addr.s_addr));
        }
    }
    freeaddrinfo(found);
    if (result.addresses.empty()) {
        result.error = "no IPv4 address";
    }
    return result;
}

}  // namespace

ResolveHandle::ResolveHandle(ResolveHandle&& other) noexcept
    : resolver_(std::move(other.resolver_)), id_(std::exchange(other.id_, 0))
{
}

ResolveHandle& ResolveHandle::operator=(ResolveHandle&& other) noexcept
{
    if (this != &other) {
        cancel();
        resolver_ = std::move(other.resolver_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void ResolveHandle::cancel()
{
    // The weak pointer expires with the resolver, so a handle may outlive it. An id of 0 matches
    // no callback, as ids start at 1.
    if (const auto resolver = resolver_.lock()) {
        (*resolver)->callbacks_.erase(id_);
    }
    resolver_.reset();
    id_ = 0;
}

bool ResolveHandle::pending() const
{
    const auto resolver = resolver_.lock();
    return resolver && (*resolver)->callbacks_.contains(id_);
}

NameResolver::NameResolver() : mailbox_(std::make_shared<Mailbox>()), self_(std::make_shared<NameResolver*>(this)) {}

NameResolver::~NameResolver()
{
    const std::lock_guard lock(mailbox_->mutex);
    // Taking the lock waits out a wake in progress; workers that finish later find none to call.
    mailbox_->wake = nullptr;
}

void NameResolver::setWake(std::function<void()> wake)
{
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->wake = std::move(wake);
}

ResolveHandle NameResolver::resolve(std::string host, Callback callback)
{
    const std::uint64_t id = ++nextId_;
    callbacks_.emplace(id, std::move(callback));
    // A dotted address needs no lookup: it is answered at the next poll, as a looked-up name is, but without a
    // worker whose time depends on how busy the machine is.
    if (const auto address = Ipv4Address::parse(host)) {
        ResolveResult result;
        result.addresses.push_back(*address);
        const std::lock_guard lock(mailbox_->mutex);
        mailbox_->done.emplace_back(id, std::move(result));
        // Here wake runs on the caller's thread, before resolve has returned the handle.
        if (mailbox_->wake) {
            mailbox_->wake();
        }
        return ResolveHandle(self_, id);
    }
    std::thread([mailbox = mailbox_, id, host = std::move(host)] {
        ResolveResult result = lookUp(host);
        const std::lock_guard lock(mailbox->mutex);
        mailbox->done.emplace_back(id, std::move(result));
        if (mailbox->wake) {
            mailbox->wake();
        }
    }).detach();
    return ResolveHandle(self_, id);
}

void NameResolver::poll()
{
    std::vector<std::pair<std::uint64_t, ResolveResult>> done;
    {
        const std::lock_guard lock(mailbox_->mutex);
        // Swapping lets the mutex go before callbacks run; one that resolves a dotted address
        // would otherwise lock it twice.
        done.swap(mailbox_->done);
    }
    for (const auto& entry : done) {
        const auto found = callbacks_.find(entry.first);
        if (found == callbacks_.end()) {
            continue;
        }
        // Taken out before it runs, so pending is already false inside the callback, which may
        // start another lookup or cancel one without upsetting this loop.
        const Callback callback = std::move(found->second);
        callbacks_.erase(found);
        guarded("name lookup", [&] { callback(entry.second); });
    }
}

}  // namespace runtime
