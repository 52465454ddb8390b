/*
 * Holds the entries as one JSON object in memory and notes edits in `changed_`. `flush` writes the
 * whole object and lowers the flag only after the file was replaced. A blocked store takes edits
 * like any other, but each flush of it fails.
 */
#include "runtime/storage/NamedStore.h"

#include <fmt/format.h>

#include "runtime/storage/FileIo.h"

namespace runtime {

NamedStore::NamedStore(OpenKey, std::string name, std::filesystem::path file, nlohmann::json entries,
                       std::optional<std::string> blocked)
    : name_(std::move(name)), file_(std::move(file)), entries_(std::move(entries)), blocked_(std::move(blocked))
{
}

const nlohmann::json* NamedStore::find(std::string_view key) const
{
    const auto found = entries_.find(std::string(key));
    return found == entries_.end() ? nullptr : &*found;
}

void NamedStore::set(std::string_view key, nlohmann::json value)
{
    entries_[std::string(key)] = std::move(value);
    // Raised even when the new value equals the old one; nothing is compared.
    changed_ = true;
}

bool NamedStore::remove(std::string_view key)
{
    const bool removed = entries_.erase(std::string(key)) > 0;
    // The earlier flag is kept, since removing a missing key after a `set` must not hide that
    // unsaved change.
    changed_ = changed_ || removed;
    return removed;
}

void NamedStore::clear()
{
    changed_ = changed_ || !entries_.empty();
    entries_ = nlohmann::json::object();
}

std::vector<std::string> NamedStore::keys() const
{
    std::vector<std::string> result;
    for (const auto& [key, value] : entries_.items()) {
        result.push_back(key);
    }
    return result;
}

Status NamedStore::flush()
{
    // Tested before `changed_`, so a blocked store reports its reason even when there is nothing
    // to write.
    if (blocked_) {
        return Failure{fmt::format("store \"{}\" is not saved: {}", name_, *blocked_)};
    }
    if (!changed_) {
        return {};
    }
    // Replacing invalid UTF-8 keeps a stray byte in a player's name from making the whole store unwritable.
    const std::string text = entries_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (Status written = writeFileAtomically(file_, bytes); !written) {
        return Failure{fmt::format("store \"{}\" is not saved: {}", name_, written.error())};
    }
    changed_ = false;
    return {};
}

}  // namespace runtime
