#pragma once
/// A native extension made of named functions, as a platform writes its own (device identity, system log, links).

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/extensions/NativeExtension.h"

namespace runtime {

class FunctionExtension : public NativeExtension {
public:
    using Function = std::function<ExtensionValue(const ExtensionArgs&)>;

    using NativeExtension::NativeExtension;

    /// Adds or replaces a function.
    void define(std::string name, Function function);
    bool defines(std::string_view name) const;

    ExtensionValue invoke(std::string_view function, const ExtensionArgs& args) override;

private:
    std::map<std::string, Function, std::less<>> functions_;
};

}  // namespace runtime
