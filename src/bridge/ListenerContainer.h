#pragma once
/// The record of one listener that a game added through its bridge instance, so that disposing of the bridge
/// can take every one of them off again, however the game added it.

#include <functional>
#include <string>
#include <string_view>

#include "runtime/events/Object.h"

namespace bridge {

class ListenerContainer {
public:
    /// `identity` tells two listeners apart; `remove` takes the listener off its target.
    ListenerContainer(std::string type, runtime::ListenerKey identity, std::function<void()> remove);

    bool equals(std::string_view type, const runtime::ListenerKey& identity) const;
    /// Takes the listener off its target, when it is still there, and forgets everything.
    void dispose();

    const std::string& type() const { return type_; }

private:
    std::string type_;
    runtime::ListenerKey identity_;
    std::function<void()> remove_;
};

}  // namespace bridge
