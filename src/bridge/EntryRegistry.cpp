/*
 * Maps entry names to factories; a later registration under the same name replaces the earlier
 * one.
 */
#include "bridge/EntryRegistry.h"

namespace bridge {

void EntryRegistry::add(std::string_view name, EntryFactory factory)
{
    factories_.insert_or_assign(std::string(name), std::move(factory));
}

const EntryFactory* EntryRegistry::find(std::string_view name) const
{
    const auto found = factories_.find(name);
    // An empty factory is reported as missing, so a caller that gets a pointer can call through
    // it.
    if (found == factories_.end() || !found->second) {
        return nullptr;
    }
    return &found->second;
}

std::vector<std::string> EntryRegistry::names() const
{
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace bridge
