#include "host/services/LootsieExtension.h"

namespace host {

void LootsieExtension::call(std::string_view function, const runtime::ExtensionArgs& args)
{
    if (!context_.available()) {
        throw runtime::ExtensionError("the Lootsie extension is missing");
    }
    context_.call(function, args);
}

}  // namespace host
