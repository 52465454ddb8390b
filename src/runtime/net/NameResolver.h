#pragma once
/// Looks host names up as IPv4 addresses without holding up the app: each lookup runs on a worker thread, and its
/// result comes from a later `poll`, never inside `resolve`. A cancelled lookup never calls back.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/net/Ipv4Address.h"
#include "runtime/net/Polled.h"

namespace runtime {

struct ResolveResult {
    /// In the order the system gave them; empty on failure.
    std::vector<Ipv4Address> addresses;
    std::string error;

    bool ok() const { return !addresses.empty(); }
};

class NameResolver;

/// Cancels its lookup when dropped.
class ResolveHandle {
public:
    ResolveHandle() = default;
    ~ResolveHandle() { cancel(); }
    ResolveHandle(ResolveHandle&& other) noexcept;
    ResolveHandle& operator=(ResolveHandle&& other) noexcept;
    ResolveHandle(const ResolveHandle&) = delete;
    ResolveHandle& operator=(const ResolveHandle&) = delete;

    void cancel();
    bool pending() const;

private:
    friend class NameResolver;
    ResolveHandle(std::weak_ptr<NameResolver*> resolver, std::uint64_t id) : resolver_(std::move(resolver)), id_(id) {}

    std::weak_ptr<NameResolver*> resolver_;
    std::uint64_t id_ = 0;
};

class NameResolver : public Polled {
public:
    using Callback = std::function<void(const ResolveResult&)>;

    NameResolver();
    ~NameResolver() override;
    NameResolver(const NameResolver&) = delete;
    NameResolver& operator=(const NameResolver&) = delete;

    [[nodiscard]] ResolveHandle resolve(std::string host, Callback callback);
    void poll() override;
    /// Called from the worker thread when a lookup has finished.
    void setWake(std::function<void()> wake);

    std::size_t pendingLookups() const { return callbacks_.size(); }

private:
    friend class ResolveHandle;
    struct Mailbox;

    std::shared_ptr<Mailbox> mailbox_;
    std::shared_ptr<NameResolver*> self_;
    std::map<std::uint64_t, Callback> callbacks_;
    std::uint64_t nextId_ = 0;
};

}  // namespace runtime
