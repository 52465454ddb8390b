/*
 * Keeps operations under unique names and hands out pointers into the map itself, so a found
 * pointer is good only while its entry stays in the table.
 */
#include "bridge/CallTable.h"

namespace bridge {

void CallTable::add(std::string_view name, Callable operation)
{
    entries_.insert_or_assign(std::string(name), std::move(operation));
}

bool CallTable::has(std::string_view name) const
{
    return find(name) != nullptr;
}

const Callable* CallTable::find(std::string_view name) const
{
    const auto found = entries_.find(name);
    // An entry stored with an empty operation counts as absent here, although `names` still lists
    // it.
    if (found == entries_.end() || !found->second) {
        return nullptr;
    }
    return &found->second;
}

std::vector<std::string> CallTable::names() const
{
    std::vector<std::string> names;
    for (const auto& [name, operation] : entries_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace bridge
