#include "runtime/extensions/ExtensionStandIn.h"

#include <algorithm>

namespace runtime {

void ExtensionStandIn::answer(std::string name, ExtensionValue value)
{
    define(std::move(name), [value = std::move(value)](const ExtensionArgs&) { return value; });
}

void ExtensionStandIn::fail(std::string name, std::string message)
{
    define(std::move(name),
           [message = std::move(message)](const ExtensionArgs&) -> ExtensionValue { throw ExtensionError(message); });
}

void ExtensionStandIn::statusOnCall(std::string name, std::string code, std::string level)
{
    replies_.push_back({std::move(name), std::move(code), std::move(level)});
}

ExtensionValue ExtensionStandIn::invoke(std::string_view function, const ExtensionArgs& args)
{
    calls_.push_back({std::string(function), args});
    for (const auto& reply : replies_) {
        if (reply.function == function) {
            queueStatus(reply.code, reply.level);
        }
    }
    if (!defines(function)) {
        return nullptr;
    }
    return FunctionExtension::invoke(function, args);
}

int ExtensionStandIn::callCount(std::string_view function) const
{
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [function](const Call& call) { return call.function == function; }));
}

}  // namespace runtime
