#include "runtime/extensions/ExtensionContext.h"

#include <exception>

#include <fmt/format.h>

namespace runtime {

ExtensionContext::ExtensionContext(Ref<NativeExtension> extension,
                                   std::shared_ptr<const ExtensionCallObserver> observer)
    : id_(extension ? extension->id() : std::string{}), extension_(std::move(extension)), observer_(std::move(observer))
{
}

ExtensionValue ExtensionContext::call(std::string_view function, const ExtensionArgs& args,
                                      const ExtensionValue& fallback) const
{
    if (!extension_) {
        return fallback;
    }
    if (observer_ && *observer_) {
        (*observer_)(id_, function, args);
    }
    // The extension may be dropped by what it does; hold it for the call.
    const Ref<NativeExtension> keep = extension_;
    try {
        return keep->invoke(function, args);
    } catch (const ExtensionError&) {
        throw;
    } catch (const std::exception& error) {
        throw ExtensionError(fmt::format("{}.{}: {}", id_, function, error.what()));
    }
}

ExtensionValue ExtensionContext::callOr(std::string_view function, const ExtensionArgs& args,
                                        const ExtensionValue& missing, const ExtensionValue& failed) const
{
    try {
        return call(function, args, missing);
    } catch (const std::exception&) {
        return failed;
    }
}

std::optional<ListenerKey> ExtensionContext::onStatus(const Object* owner,
                                                      std::function<void(StatusEvent&)> listener) const
{
    if (!extension_) {
        return std::nullopt;
    }
    return extension_->listen<StatusEvent>(StatusEvent::TYPE, owner, std::move(listener));
}

void ExtensionContext::offStatus(const ListenerKey& key) const
{
    if (extension_) {
        extension_->off(StatusEvent::TYPE, key);
    }
}

}  // namespace runtime
