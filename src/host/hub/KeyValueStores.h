#pragma once
/// The named local stores as the host uses them: a few texts under names and keys (the picker's player name).

#include <optional>
#include <string>
#include <string_view>

#include "runtime/storage/Result.h"

namespace host {

class KeyValueStores {
public:
    virtual ~KeyValueStores() = default;
    virtual std::optional<std::string> read(std::string_view store, std::string_view key) = 0;
    /// Writes and flushes at once; a failure says why the store could not be written.
    virtual runtime::Status write(std::string_view store, std::string_view key, std::string_view value) = 0;
};

}  // namespace host
