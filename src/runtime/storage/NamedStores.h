#pragma once
/// The named stores of one app, kept as files in one folder of the data folder. Opening a name twice gives the
/// same store, so that two parts of the app that share a save name share its content too.
///
/// A store whose file cannot be read (damaged, not JSON, too large) is moved aside under another name, never
/// overwritten, and the store starts empty; one message says so. If it cannot even be moved aside, the store
/// still starts empty but refuses to flush, so the old file survives for someone to look at.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/storage/MessageSink.h"
#include "runtime/storage/NamedStore.h"

namespace runtime {

class NamedStores {
public:
    static constexpr std::size_t DEFAULT_MAX_BYTES = std::size_t{8} * 1024 * 1024;
    /// The folder of the data folder that holds the stores.
    static constexpr std::string_view FOLDER = "stores";

    explicit NamedStores(std::filesystem::path folder, MessageSink messages = {},
                         std::size_t maxBytes = DEFAULT_MAX_BYTES);

    /// The stores inside the data folder `data`.
    static NamedStores in(const std::filesystem::path& data, MessageSink messages = {})
    {
        return NamedStores(data / FOLDER, std::move(messages));
    }

    /// The store `name`, read from its file the first time it is opened.
    NamedStore& open(std::string_view name);

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::unique_ptr<NamedStore> load(std::string_view name) const;

    std::filesystem::path folder_;
    MessageSink messages_;
    std::size_t maxBytes_;
    std::map<std::string, std::unique_ptr<NamedStore>, std::less<>> open_;
};

}  // namespace runtime
