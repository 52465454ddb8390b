#include "runtime/extensions/NativeExtensions.h"

namespace runtime {

void ExtensionSet::add(const Ref<NativeExtension>& extension)
{
    if (extension) {
        extensions_[extension->id()] = extension;
    }
}

Ref<NativeExtension> ExtensionSet::find(std::string_view id)
{
    const auto found = extensions_.find(id);
    return found == extensions_.end() ? nullptr : found->second;
}

}  // namespace runtime
