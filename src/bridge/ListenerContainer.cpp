/*
 * Pairs a listener's type and identity, used for matching, with the function that takes it off its
 * target.
 */
#include "bridge/ListenerContainer.h"

namespace bridge {

ListenerContainer::ListenerContainer(std::string type, runtime::ListenerKey identity, std::function<void()> remove)
    : type_(std::move(type)), identity_(identity), remove_(std::move(remove))
{
}

bool ListenerContainer::equals(std::string_view type, const runtime::ListenerKey& identity) const
{
    return type_ == type && identity_ == identity;
}

void ListenerContainer::dispose()
{
    if (remove_) {
        remove_();
    }
    // With the function cleared, a second `dispose` has no removal left to run.
    remove_ = nullptr;
    type_.clear();
    identity_ = {};
}

}  // namespace bridge
