#pragma once
/// The host's few stored texts in the run's named stores, each write flushed at once.

#include "host/hub/KeyValueStores.h"
#include "runtime/storage/NamedStores.h"

namespace host {

class NamedKeyValueStores : public KeyValueStores {
public:
    explicit NamedKeyValueStores(runtime::NamedStores& stores) : stores_(stores) {}

    std::optional<std::string> read(std::string_view store, std::string_view key) override;
    runtime::Status write(std::string_view store, std::string_view key, std::string_view value) override;

private:
    runtime::NamedStores& stores_;
};

}  // namespace host
