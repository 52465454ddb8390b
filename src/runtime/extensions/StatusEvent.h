#pragma once
/// A native extension's word back to the app, some time after a call: a code and a level, both texts.

#include <string>
#include <string_view>
#include <utility>

#include "runtime/events/Event.h"

namespace runtime {

class StatusEvent : public Event {
public:
    static constexpr std::string_view TYPE = "status";

    StatusEvent(std::string theCode, std::string theLevel)
        : Event(std::string(TYPE)), code(std::move(theCode)), level(std::move(theLevel))
    {
    }

    std::string code;
    std::string level;
};

}  // namespace runtime
