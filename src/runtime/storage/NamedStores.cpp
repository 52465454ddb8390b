/*
 * Opens each store once and keeps it in `open_`, so later calls with that name get the same
 * object. `load` turns the name into a file name, clears leftovers of interrupted saves and reads
 * the entries. Its failures do not reach the caller of `open`: they go to the message sink, and
 * the store starts empty, blocked where a flush must not write.
 */
#include "runtime/storage/NamedStores.h"

#include <fmt/format.h>

#include "runtime/storage/FileIo.h"
#include "runtime/storage/Json.h"
#include "runtime/storage/StoreName.h"

namespace runtime {

namespace {

constexpr std::string_view SET_ASIDE_SUFFIX = "unreadable";

/// The entries of a store file, or why they cannot be read.
Result<nlohmann::json> readEntries(const std::filesystem::path& file, std::size_t maxBytes)
{
    auto bytes = readFile(file, maxBytes);
    if (!bytes) {
        return Failure{bytes.error()};
    }
    auto parsed = parseJson(*bytes, JsonLimits{maxBytes, JsonLimits{}.maxDepth});
    if (!parsed) {
        return Failure{parsed.error()};
    }
    // Valid JSON such as `[1, 2]` is refused here, because `NamedStore` looks entries up by text
    // key, which needs an object.
    if (!parsed->is_object()) {
        return Failure{"it holds no table of keys"};
    }
    return std::move(*parsed);
}

}  // namespace

NamedStores::NamedStores(std::filesystem::path folder, MessageSink messages, std::size_t maxBytes)
    : folder_(std::move(folder)), messages_(std::move(messages)), maxBytes_(maxBytes)
{
}

NamedStore& NamedStores::open(std::string_view name)
{
    auto found = open_.find(name);
    if (found == open_.end()) {
        // `load` runs before anything is inserted. The store lives behind a pointer, so the
        // reference handed out stays good while more stores are opened.
        found = open_.emplace(std::string(name), load(name)).first;
    }
    return *found->second;
}

std::unique_ptr<NamedStore> NamedStores::load(std::string_view name) const
{
    auto make = [&](std::filesystem::path file, nlohmann::json entries, std::optional<std::string> blocked) {
        return std::make_unique<NamedStore>(NamedStore::OpenKey{}, std::string(name), std::move(file),
                                            std::move(entries), std::move(blocked));
    };
    const auto fileName = storeFileName(name);
    if (!fileName) {
        tell(messages_, fmt::format("Store \"{}\" cannot be kept: {}.", name, fileName.error()));
        // There is no path to write to, so the store is blocked and lives in memory only.
        return make({}, nlohmann::json::object(), fileName.error());
    }
    const std::filesystem::path file = folder_ / *fileName;
    // What a save cut short left beside the file is of no use: the file itself is the old content or the new.
    removePartialWrites(file);
    std::error_code code;
    // `symlink_status` does not follow links, so a dangling link counts as present and is set
    // aside as unreadable instead of passing for a new store.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, code))) {
        return make(file, nlohmann::json::object(), std::nullopt);
    }
    auto entries = readEntries(file, maxBytes_);
    if (entries) {
        return make(file, std::move(*entries), std::nullopt);
    }
    const auto aside = moveAside(file, SET_ASIDE_SUFFIX);
    if (!aside) {
        tell(messages_, fmt::format("Store \"{}\" could not be read ({}) nor set aside ({}); it starts empty and "
                                    "will not be saved over the old file.",
                                    name, entries.error(), aside.error()));
        return make(file, nlohmann::json::object(), "its unreadable file could not be set aside");
    }
    tell(messages_, fmt::format("Store \"{}\" could not be read ({}); it was kept as {} and starts empty.", name,
                                entries.error(), aside->filename().string()));
    // Not blocked: the damaged file has moved away, so a flush to the old name overwrites nothing.
    return make(file, nlohmann::json::object(), std::nullopt);
}

}  // namespace runtime
