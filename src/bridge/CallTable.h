#pragma once
/// The host's call table: an explicit map from entry name to operation, the only way a game calls into the host
/// by name. The host adds each entry it offers; what it does not add (loading, unloading, messaging the game)
/// cannot be reached from a game at all.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/Value.h"

namespace bridge {

/// An error an entry may throw with a number of its own; the client reports the number with the message.
class CallError : public std::runtime_error {
public:
    CallError(const std::string& message, int id) : std::runtime_error(message), id_(id) {}
    int id() const { return id_; }

private:
    int id_;
};

class CallTable {
public:
    /// Adds or replaces the entry `name`.
    void add(std::string_view name, Callable operation);
    bool has(std::string_view name) const;
    /// The operation of `name`, or null when the table has no such entry.
    const Callable* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Callable, std::less<>> entries_;
};

}  // namespace bridge
