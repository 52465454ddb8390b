#pragma once
/// What the ad hub's banner views, video players and interstitials share: an id of their kind, the shared
/// extension context they took when made, the native calls that carry their id first, and the status events
/// whose level names their id. An object without the context, or made after its kind ran out of ids, makes no
/// call and hears nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/services/adhub/SamsungAdHubExtension.h"
#include "runtime/events/Object.h"
#include "runtime/extensions/StatusEvent.h"

namespace host {

class AdHubObject : public runtime::Object {
public:
    std::uint32_t id() const { return id_; }
    bool connected() const { return context_.has_value(); }

protected:
    /// `counter` is the kind's own; `creation` the native call that makes it, with `texts` after the id.
    AdHubObject(SamsungAdHubExtension& extension, std::uint32_t& counter, std::string_view creation,
                std::vector<std::string> texts);
    ~AdHubObject() override;

    void created() override;

    /// Calls `function` with the id and then `args`; nothing without the context.
    void callNative(std::string_view function, runtime::ExtensionArgs args = {}) const;
    /// Stops hearing and calling: later operations do nothing.
    void disconnect();

    /// A status of this object's kind and id: its code, and the fields of its level after the id.
    virtual void onStatus(const std::string& code, const std::vector<std::string>& fields) = 0;

private:
    void hear(runtime::StatusEvent& event);

    /// A copy of the shared context, so that disposing the binding leaves it usable.
    std::optional<runtime::ExtensionContext> context_;
    std::uint32_t id_ = 0;
    std::string creation_;
    std::vector<std::string> texts_;
    std::optional<runtime::ListenerKey> listening_;
};

/// An integer field of a status level, or 0 when it is not one.
int integerField(const std::vector<std::string>& fields, std::size_t index);
std::string textField(const std::vector<std::string>& fields, std::size_t index);

}  // namespace host
