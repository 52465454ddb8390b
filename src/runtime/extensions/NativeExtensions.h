#pragma once
/// A source of native extensions, found by id: what a machine implements itself, or a set that a test fills.

#include <map>
#include <string>
#include <string_view>

#include "runtime/extensions/NativeExtension.h"

namespace runtime {

class NativeExtensions {
public:
    virtual ~NativeExtensions() = default;

    /// The extension of that id, or null when this source has none.
    virtual Ref<NativeExtension> find(std::string_view id) = 0;
};

/// Extensions held by id.
class ExtensionSet : public NativeExtensions {
public:
    /// Adds or replaces the extension of its id.
    void add(const Ref<NativeExtension>& extension);
    Ref<NativeExtension> find(std::string_view id) override;

private:
    std::map<std::string, Ref<NativeExtension>, std::less<>> extensions_;
};

}  // namespace runtime
