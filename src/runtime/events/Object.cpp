/*
 * Stores subscriptions in one list per object and delivers events from it. Subscribing appends to
 * the list, so its order is the calling order. `post` settles the target and hands over to
 * `deliver`, which copies the matching listeners, checks that each owner still lives and reports
 * what a handler throws, so the next listener still runs.
 */
#include "runtime/events/Object.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/events/Errors.h"

namespace runtime {

Object::Object() : life_(std::make_shared<const bool>(true)) {}

Object::~Object() = default;

void Object::subscribe(std::string_view word, ListenerKey key, const Object* owner, Weak<const bool> ownerLife,
                       bool hasOwner, std::function<void(Event&)> call)
{
    // A repeat changes nothing: the first subscription keeps its place and its callable, and the
    // new callable is dropped.
    if (findListener(word, key)) {
        return;
    }
    auto listener = std::make_shared<Listener>();
    listener->word = std::string(word);
    listener->key = key;
    listener->owner = owner;
    listener->ownerLife = std::move(ownerLife);
    // An empty `ownerLife` also reads as expired, so this flag tells a listener without an owner
    // from one whose owner is gone.
    listener->hasOwner = hasOwner;
    listener->call = std::move(call);
    listeners_.push_back(std::move(listener));
}

std::shared_ptr<Object::Listener>* Object::findListener(std::string_view word, const ListenerKey& key)
{
    for (auto& listener : listeners_) {
        if (listener->key == key && listener->word == word) {
            return &listener;
        }
    }
    return nullptr;
}

void Object::off(std::string_view word, const ListenerKey& key)
{
    std::erase_if(listeners_, [&](const auto& listener) { return listener->key == key && listener->word == word; });
}

void Object::offAll(const void* owner)
{
    // Compares the key's address, because `listener->owner` stays null when the subscriber is not
    // an `Object`.
    std::erase_if(listeners_, [&](const auto& listener) { return listener->key.owner == owner; });
}

void Object::offEverything()
{
    listeners_.clear();
}

bool Object::hasListener(std::string_view word) const
{
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& listener) {
        return listener->word == word && (!listener->hasOwner || !listener->ownerLife.expired());
    });
}

bool Object::hasListener(std::string_view word, const ListenerKey& key) const
{
    return const_cast<Object*>(this)->findListener(word, key) != nullptr;
}

std::size_t Object::listenerCount() const
{
    return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(), [](const auto& listener) {
        return !listener->hasOwner || !listener->ownerLife.expired();
    }));
}

void Object::post(Event& event)
{
    // A target set earlier stays, so an event passed on from another object still names where it
    // began.
    if (!event.target()) {
        event.setTarget(this);
    }
    deliver(event);
}

void Object::post(std::string_view word)
{
    Event event{std::string(word)};
    post(event);
}

void Object::deliver(Event& event)
{
    // Held for the whole delivery: a listener may drop the last other reference to this object.
    const Ref<const Object> keepTarget = weak_from_this().lock();
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& listener : listeners_) {
        if (listener->word == event.type()) {
            snapshot.push_back(listener);
        }
    }
    event.setCurrentTarget(this);
    for (const auto& listener : snapshot) {
        // Checked before the first call too: an event already stopped this way reaches nobody
        // here. `stopPropagation` alone does not end this loop.
        if (event.immediatelyStopped()) {
            break;
        }
        Ref<const bool> ownerAlive;
        Ref<const Object> keepOwner;
        if (listener->hasOwner) {
            ownerAlive = listener->ownerLife.lock();
            if (!ownerAlive) {
                continue;
            }
            // The locked token shows that the raw pointer may be used, but does not hold the
            // owner; this reference does, when the owner is shared.
            keepOwner = listener->owner->weak_from_this().lock();
        }
        try {
            listener->call(event);
        } catch (const std::exception& error) {
            ErrorScope::report(fmt::format("listener of \"{}\": {}", event.type(), error.what()));
        } catch (...) {
            ErrorScope::report(fmt::format("listener of \"{}\": unknown error", event.type()));
        }
        // The handler may have posted the same event on another object, which changes its current
        // target.
        event.setCurrentTarget(this);
    }
}

void reportWrongEventType(const Event& event, std::string_view expected)
{
    ErrorScope::report(fmt::format("listener of \"{}\" expects an event of type {}", event.type(), expected));
}

}  // namespace runtime
