#pragma once
/// A named local store of keys to JSON values, private to the app: a game keeps its progress record in the store
/// of its save name under "saveData", the picker keeps the player's name. Changes stay in memory until `flush`,
/// which replaces the store's file atomically and says whether it reached the disk.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/storage/Result.h"

namespace runtime {

class NamedStore {
public:
    /// Only `NamedStores` makes stores, so that each name has one.
    class OpenKey {
        friend class NamedStores;
        OpenKey() = default;
    };

    /// `file` is where the store lives; `blocked` says why it must never be written, when it must not.
    NamedStore(OpenKey, std::string name, std::filesystem::path file, nlohmann::json entries,
               std::optional<std::string> blocked);
    NamedStore(const NamedStore&) = delete;
    NamedStore& operator=(const NamedStore&) = delete;

    const std::string& name() const { return name_; }

    /// The value under `key`, or null when there is none. Valid until the key is next changed.
    const nlohmann::json* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    void set(std::string_view key, nlohmann::json value);
    /// Whether there was a value to remove.
    bool remove(std::string_view key);
    void clear();
    std::vector<std::string> keys() const;
    bool empty() const { return entries_.empty(); }

    /// Writes the store to the disk at once. A failure leaves the store as it is in memory and still changed, so
    /// that the next flush writes it again. A store without changes since the last good flush writes nothing.
    Status flush();
    /// Whether something changed since the store was read or last flushed.
    bool changed() const { return changed_; }

private:
    std::string name_;
    std::filesystem::path file_;
    nlohmann::json entries_;
    std::optional<std::string> blocked_;
    bool changed_ = false;
};

}  // namespace runtime
