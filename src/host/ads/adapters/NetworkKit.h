#pragma once
/// One ad network's extension as its adapter sees it: found by id, called by name, and heard through its status
/// events, each handed to the handler of its code with the level text. Events whose content has several fields
/// carry them as a JSON object in the level.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/extensions/ExtensionBridge.h"

namespace host {

class NetworkKit {
public:
    using Handler = std::function<void(const std::string& level)>;
    using AnyHandler = std::function<void(const std::string& code, const std::string& level)>;

    NetworkKit(runtime::ExtensionBridge& extensions, std::string_view id);
    NetworkKit(const NetworkKit&) = delete;
    NetworkKit& operator=(const NetworkKit&) = delete;

    bool present() const { return context_.available(); }
    /// A vendor's kit fails to start when its extension is not on the device: so does this.
    void require() const;
    /// Whether the kit says it works on this device; false when it is missing or the question fails.
    bool supported() const;

    /// Calls `function`; a missing extension answers null, a failure inside it throws.
    runtime::ExtensionValue call(std::string_view function, const runtime::ExtensionArgs& args = {}) const;
    /// A yes-or-no question: anything but a true answer, a failure included, is no.
    bool ask(std::string_view function, const runtime::ExtensionArgs& args = {}) const;

    /// `handler` hears every status event of `code` from now on.
    void on(std::string code, Handler handler);
    /// `handler` hears every status event whose code no handler of its own takes.
    void onAny(AnyHandler handler);

    runtime::NativeExtension* extension() const { return context_.extension(); }

    /// The level of an event read as a JSON object; an empty object when it is none.
    static runtime::ExtensionValue fields(const std::string& level);

private:
    void listen();
    void arrived(const runtime::StatusEvent& event);

    runtime::ExtensionContext context_;
    // Owns the status subscription, so that it ends with the kit.
    runtime::Ref<runtime::Object> listener_ = runtime::make<runtime::Object>();
    std::map<std::string, Handler, std::less<>> handlers_;
    AnyHandler any_;
    bool listening_ = false;
};

}  // namespace host
