/*
 * Reads and writes texts in named stores opened on demand; a missing key or a value that is not a
 * string both read as nothing.
 */
#include "host/hub/NamedKeyValueStores.h"

namespace host {

std::optional<std::string> NamedKeyValueStores::read(std::string_view store, std::string_view key)
{
    const auto* value = stores_.open(store).find(key);
    if (!value || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

runtime::Status NamedKeyValueStores::write(std::string_view store, std::string_view key, std::string_view value)
{
    auto& opened = stores_.open(store);
    opened.set(key, std::string(value));
    // The flush's result is the answer, so the caller learns of a failed save.
    return opened.flush();
}

}  // namespace host
