#pragma once
/// The adapters that registered with a manager, in the manager's order. The host owns the adapters; an adapter
/// whose making failed after it had registered is gone, and the list leaves it out from then on.

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/IAdManagers.h"

namespace host {

class AdapterList {
public:
    void add(AdNetworkBase& adapter) { entries_.push_back({&adapter, adapter.lifetime()}); }

    /// Drops the adapters that are gone; every public operation of a manager starts with it.
    void prune()
    {
        std::erase_if(entries_, [](const Entry& entry) { return entry.alive.expired(); });
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    AdNetworkBase& operator[](std::size_t index) const { return *entries_[index].adapter; }
    void swap(std::size_t first, std::size_t second) { std::swap(entries_[first], entries_[second]); }

    /// The first adapter that carries `name`, or null.
    AdNetworkBase* find(const std::optional<std::string>& name) const
    {
        for (const auto& entry : entries_) {
            if (name && entry.adapter->networkName == name) {
                return entry.adapter;
            }
        }
        return nullptr;
    }

    /// A copy of the adapters, for calls during which an adapter may register another.
    std::vector<AdNetworkBase*> snapshot() const
    {
        std::vector<AdNetworkBase*> adapters;
        for (const auto& entry : entries_) {
            adapters.push_back(entry.adapter);
        }
        return adapters;
    }

private:
    struct Entry {
        AdNetworkBase* adapter;
        std::weak_ptr<const int> alive;
    };
    std::vector<Entry> entries_;
};

}  // namespace host
