#pragma once
/// A caller's hold on one native extension, found by id. It may be missing (the configuration does not list it,
/// or no source has it): then every call answers the caller's fixed default and nothing throws, and no status
/// event ever comes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/extensions/NativeExtension.h"

namespace runtime {

/// Hears every call that reaches an extension: its id, the function and the arguments.
using ExtensionCallObserver =
    std::function<void(const std::string& id, std::string_view function, const ExtensionArgs& args)>;

class ExtensionContext {
public:
    /// A missing extension.
    explicit ExtensionContext(std::string id) : id_(std::move(id)) {}
    ExtensionContext(Ref<NativeExtension> extension, std::shared_ptr<const ExtensionCallObserver> observer);

    const std::string& id() const { return id_; }
    bool available() const { return extension_ != nullptr; }
    bool isStandIn() const { return extension_ && extension_->isStandIn(); }
    /// The extension itself, null when missing.
    NativeExtension* extension() const { return extension_.get(); }

    /// Missing: `fallback`. Otherwise the extension's answer; a failure inside it throws `ExtensionError`.
    ExtensionValue call(std::string_view function, const ExtensionArgs& args = {},
                        const ExtensionValue& fallback = nullptr) const;
    /// As `call`, but a failure inside the extension gives `failed` instead of throwing.
    ExtensionValue callOr(std::string_view function, const ExtensionArgs& args, const ExtensionValue& missing,
                          const ExtensionValue& failed) const;

    /// Subscribes to the extension's status events for as long as `owner` lives; nothing when missing.
    std::optional<ListenerKey> onStatus(const Object* owner, std::function<void(StatusEvent&)> listener) const;
    void offStatus(const ListenerKey& key) const;

private:
    std::string id_;
    Ref<NativeExtension> extension_;
    std::shared_ptr<const ExtensionCallObserver> observer_;
};

}  // namespace runtime
