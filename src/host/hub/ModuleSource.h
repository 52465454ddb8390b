#pragma once
/// Where the host gets module files from: it reads one whole, opens it and hands back what the host needs to
/// place and start it. Loads never complete inside the call, and dropping the handle cancels one.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/Delays.h"
#include "runtime/events/Object.h"
#include "runtime/render/Geometry.h"

namespace runtime {
class DisplayObject;
class ModuleFile;
}  // namespace runtime

namespace host {

/// The extension of module files, which callers leave off the names they load.
inline constexpr std::string_view MODULE_EXTENSION = ".ghm";

struct ModuleContent {
    /// The address it was loaded from.
    std::string address;
    runtime::Size size;
    double frameRate = 60;
    /// The compiled entry that makes its root and bridge; empty for a module of art.
    std::string entry;
    std::shared_ptr<const runtime::ModuleFile> file;
    /// Makes the module's root symbol, for a module without an entry; null when it names none.
    std::function<runtime::Ref<runtime::DisplayObject>()> makeRoot;
    /// Makes any symbol of the module by name; null when it has none of that name.
    std::function<runtime::Ref<runtime::DisplayObject>(std::string_view name)> makeSymbol;
};

class ModuleSource {
public:
    using Loaded = std::function<void(ModuleContent content)>;
    using Failed = std::function<void(const std::string& error)>;

    virtual ~ModuleSource() = default;
    /// Loads the module at `address`: a packaged module's name without its extension, or the path of a stored
    /// copy that file lookup answered.
    virtual DelayHandle load(const std::string& address, Loaded loaded, Failed failed) = 0;
};

}  // namespace host
