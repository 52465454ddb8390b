#include "runtime/extensions/FunctionExtension.h"

#include <fmt/format.h>

namespace runtime {

void FunctionExtension::define(std::string name, Function function)
{
    functions_[std::move(name)] = std::move(function);
}

bool FunctionExtension::defines(std::string_view name) const
{
    return functions_.find(name) != functions_.end();
}

ExtensionValue FunctionExtension::invoke(std::string_view function, const ExtensionArgs& args)
{
    const auto found = functions_.find(function);
    if (found == functions_.end()) {
        throw ExtensionError(fmt::format("{} has no function \"{}\"", id(), function));
    }
    return found->second(args);
}

}  // namespace runtime
