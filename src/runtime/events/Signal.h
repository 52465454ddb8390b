#pragma once
/// A typed signal: one notice, carrying typed values, that any number of listeners hear, with no event word and
/// no display path. Managers and controllers that games and promotion share expose their changes as signals.
///
/// Delivery keeps the rules of `Object`: an emit is synchronous and may nest; listeners run in connection order
/// from a snapshot taken when the emit begins (one disconnected meanwhile is still called, one connected meanwhile
/// is not). A listener lives no longer than its owner: once the owner is freed it is skipped, and the owner is kept
/// alive while its handler runs, so a handler may free its owner, the signal or the whole module and carry on.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/events/Errors.h"
#include "runtime/events/Object.h"

namespace runtime {

/// Names one connection to a signal, to end it before its owner goes.
struct SignalConnection {
    std::uint64_t id = 0;

    bool operator==(const SignalConnection&) const = default;
};

template <class... Args> class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Connects `handler` for as long as `owner` lives.
    SignalConnection connect(const Object& owner, Handler handler)
    {
        return add(&owner, owner.lifeToken(), owner.weak_from_this(), std::move(handler));
    }
    /// Connects `handler` for as long as `owner`, any shared object, lives.
    template <class T> SignalConnection connect(const Ref<T>& owner, Handler handler)
    {
        const Weak<const void> life = std::static_pointer_cast<const void>(owner);
        return add(owner.get(), life, life, std::move(handler));
    }

    void disconnect(SignalConnection connection)
    {
        std::erase_if(slots_, [&](const auto& slot) { return slot->id == connection.id; });
    }
    /// Ends every connection that `owner` holds.
    void disconnectAll(const void* owner)
    {
        std::erase_if(slots_, [&](const auto& slot) { return slot->owner == owner; });
    }
    void clear() { slots_.clear(); }

    /// Connections whose owner is still alive.
    std::size_t listenerCount() const
    {
        std::size_t count = 0;
        for (const auto& slot : slots_) {
            count += slot->life.expired() ? 0 : 1;
        }
        return count;
    }

    /// Calls every live listener with `args`. Nothing of the signal is touched once the first handler runs, so
    /// a handler may free it.
    void emit(Args... args) const
    {
        const auto snapshot = slots_;
        for (const auto& slot : snapshot) {
            const Ref<const void> alive = slot->life.lock();
            if (!alive) {
                continue;
            }
            const Ref<const void> keepOwner = slot->keep.lock();
            try {
                slot->handler(args...);
            } catch (const std::exception& error) {
                ErrorScope::report(std::string("listener of a signal: ") + error.what());
            } catch (...) {
                ErrorScope::report("listener of a signal: unknown error");
            }
        }
    }

private:
    struct Slot {
        std::uint64_t id = 0;
        const void* owner = nullptr;
        /// Expires once the owner is freed.
        Weak<const void> life;
        /// The owner itself when it is shared, held while its handler runs.
        Weak<const void> keep;
        Handler handler;
    };

    SignalConnection add(const void* owner, const Weak<const void>& life, const Weak<const void>& keep, Handler handler)
    {
        auto slot = std::make_shared<Slot>();
        slot->id = ++lastId_;
        slot->owner = owner;
        slot->life = life;
        slot->keep = keep;
        slot->handler = std::move(handler);
        slots_.push_back(std::move(slot));
        return {lastId_};
    }

    std::vector<std::shared_ptr<const Slot>> slots_;
    std::uint64_t lastId_ = 0;
};

}  // namespace runtime
