#include "runtime/extensions/ExtensionBridge.h"

#include <algorithm>

namespace runtime {

ExtensionBridge::ExtensionBridge(std::vector<std::string> listed, std::vector<NativeExtensions*> sources)
    : listed_(listed.begin(), listed.end()), sources_(std::move(sources)),
      observer_(std::make_shared<ExtensionCallObserver>())
{
}

void ExtensionBridge::provide(const Ref<NativeExtension>& extension)
{
    provided_.add(extension);
}

bool ExtensionBridge::isListed(std::string_view id) const
{
    return listed_.find(id) != listed_.end();
}

ExtensionContext ExtensionBridge::find(std::string_view id)
{
    if (!isListed(id)) {
        return ExtensionContext(std::string(id));
    }
    Ref<NativeExtension> extension = provided_.find(id);
    for (auto* source : sources_) {
        if (extension) {
            break;
        }
        extension = source->find(id);
    }
    if (!extension) {
        return ExtensionContext(std::string(id));
    }
    const bool known =
        std::any_of(found_.begin(), found_.end(), [&extension](const auto& weak) { return weak.lock() == extension; });
    if (!known) {
        found_.push_back(extension);
    }
    return ExtensionContext(extension, observer_);
}

void ExtensionBridge::poll()
{
    std::erase_if(found_, [](const auto& weak) { return weak.expired(); });
    // A listener may find another extension meanwhile; it is heard from at the next poll.
    const auto current = found_;
    for (const auto& weak : current) {
        if (const auto extension = weak.lock()) {
            extension->deliverStatus();
        }
    }
}

void ExtensionBridge::setCallObserver(ExtensionCallObserver observer)
{
    *observer_ = std::move(observer);
}

}  // namespace runtime
