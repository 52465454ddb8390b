#pragma once
/// The base of everything that posts or hears events: display objects, managers, controllers, loaders.
///
/// Delivery follows one rule set everywhere: a post is synchronous and may nest; listeners run in subscription
/// order from a snapshot taken when the post begins (one unsubscribed meanwhile is still called, one subscribed
/// meanwhile is not); subscribing the same owner and handler twice counts once. A listener whose owner has been
/// freed is skipped, and the owner and the target are kept alive while their handler runs, so a handler may
/// destroy its own target, its parent or a whole module and carry on.

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/events/Event.h"

namespace runtime {

template <class T> using Ref = std::shared_ptr<T>;
template <class T> using Weak = std::weak_ptr<T>;

/// Who listens and with which handler. Two subscriptions with equal keys on one word are one subscription.
struct ListenerKey {
    const void* owner = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> handler{};

    bool operator==(const ListenerKey&) const = default;
};

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Subscribes `owner->handler` to `word` on this object. The handler takes the event, or nothing.
    template <class Owner, class E> void on(std::string_view word, Owner* owner, void (Owner::*handler)(E&));
    template <class Owner> void on(std::string_view word, Owner* owner, void (Owner::*handler)());

    template <class Owner, class E> void off(std::string_view word, Owner* owner, void (Owner::*handler)(E&));
    template <class Owner> void off(std::string_view word, Owner* owner, void (Owner::*handler)());

    /// Subscribes a callable that lives as long as `owner`; the key returned removes it again.
    template <class E = Event, class F> ListenerKey listen(std::string_view word, const Object* owner, F&& callback);

    void off(std::string_view word, const ListenerKey& key);
    /// Removes every subscription that `owner` holds on this object.
    void offAll(const void* owner);
    /// Removes every subscription on this object.
    void offEverything();

    bool hasListener(std::string_view word) const;
    bool hasListener(std::string_view word, const ListenerKey& key) const;
    /// Subscriptions on this object whose owner is still alive, for the driver's `stats`.
    std::size_t listenerCount() const;

    /// Delivers `event` to this object's own listeners of its word, with this object as its current target.
    /// Display objects add the bubbling path on top of this.
    virtual void post(Event& event);
    /// Posts a plain event of `word`.
    void post(std::string_view word);

    /// Keeps this object's subscriptions apart from its life: weak handle that expires when it is freed.
    Weak<const bool> lifeToken() const { return life_; }

    template <class T> Ref<T> self() { return std::static_pointer_cast<T>(shared_from_this()); }
    template <class T> Ref<const T> self() const { return std::static_pointer_cast<const T>(shared_from_this()); }

protected:
    /// The second step of `make`: runs once the object is fully built and owned, so a base may call overrides here.
    virtual void created() {}

    /// Delivers to the listeners of this object only; `post` calls it for the target phase.
    void deliver(Event& event);

private:
    template <class T, class... Args> friend Ref<T> make(Args&&... args);

    struct Listener {
        std::string word;
        ListenerKey key;
        const Object* owner = nullptr;  // kept alive during the call when it is shared
        Weak<const bool> ownerLife;     // expired once the owner is freed
        bool hasOwner = false;
        std::function<void(Event&)> call;
    };

    void subscribe(std::string_view word, ListenerKey key, const Object* owner, Weak<const bool> ownerLife,
                   bool hasOwner, std::function<void(Event&)> call);

    template <class F> static ListenerKey keyOf(const void* owner, F handler)
    {
        static_assert(sizeof(F) <= sizeof(ListenerKey::handler));
        ListenerKey key{owner, {}};
        std::memcpy(key.handler.data(), &handler, sizeof(F));
        return key;
    }

    std::shared_ptr<Listener>* findListener(std::string_view word, const ListenerKey& key);

    std::vector<std::shared_ptr<Listener>> listeners_;
    std::shared_ptr<const bool> life_;
    std::size_t nextLambdaKey_ = 0;
};

/// Builds an object in two steps: the constructor, then `created()` once it is owned.
template <class T, class... Args> Ref<T> make(Args&&... args)
{
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Object&>(*object).created();
    return object;
}

/// Casts the event to the type a handler expects, or reports the mismatch and returns null.
template <class E> E* eventAs(Event& event)
{
    if constexpr (std::is_same_v<E, Event>) {
        return &event;
    } else {
        auto* typed = dynamic_cast<E*>(&event);
        if (!typed) {
            reportWrongEventType(event, typeid(E).name());
        }
        return typed;
    }
}

template <class Owner, class E> void Object::on(std::string_view word, Owner* owner, void (Owner::*handler)(E&))
{
    const Object* ownerObject = nullptr;
    if constexpr (std::is_base_of_v<Object, Owner>) {
        ownerObject = owner;
    }
    subscribe(word, keyOf(owner, handler), ownerObject, ownerObject ? ownerObject->lifeToken() : Weak<const bool>{},
              ownerObject != nullptr, [owner, handler](Event& event) {
                  if (auto* typed = eventAs<E>(event)) {
                      (owner->*handler)(*typed);
                  }
              });
}

template <class Owner> void Object::on(std::string_view word, Owner* owner, void (Owner::*handler)())
{
    const Object* ownerObject = nullptr;
    if constexpr (std::is_base_of_v<Object, Owner>) {
        ownerObject = owner;
    }
    subscribe(word, keyOf(owner, handler), ownerObject, ownerObject ? ownerObject->lifeToken() : Weak<const bool>{},
              ownerObject != nullptr, [owner, handler](Event&) { (owner->*handler)(); });
}

template <class Owner, class E> void Object::off(std::string_view word, Owner* owner, void (Owner::*handler)(E&))
{
    off(word, keyOf(owner, handler));
}

template <class Owner> void Object::off(std::string_view word, Owner* owner, void (Owner::*handler)())
{
    off(word, keyOf(owner, handler));
}

template <class E, class F> ListenerKey Object::listen(std::string_view word, const Object* owner, F&& callback)
{
    const ListenerKey key = keyOf(owner, ++nextLambdaKey_);
    std::function<void(Event&)> call;
    if constexpr (std::is_invocable_v<F, E&>) {
        call = [callback = std::forward<F>(callback)](Event& event) mutable {
            if (auto* typed = eventAs<E>(event)) {
                callback(*typed);
            }
        };
    } else {
        call = [callback = std::forward<F>(callback)](Event&) mutable { callback(); };
    }
    subscribe(word, key, owner, owner ? owner->lifeToken() : Weak<const bool>{}, owner != nullptr, std::move(call));
    return key;
}

}  // namespace runtime
