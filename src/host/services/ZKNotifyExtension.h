#pragma once
/// The app side of the publisher's notification poll service: hands a named channel, with the distribution
/// context, to the native service that polls for notifications. Every channel's binding of a run shares one
/// extension context, made by the first binding that finds none and initialised once.
///
/// Unlike most bindings it reports every failure to its caller as an error: a channel with a forbidden
/// character, a missing extension and a failing native call. The host guards each channel on its own.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/core/DeviceExtensions.h"
#include "host/services/ServiceLog.h"
#include "runtime/extensions/ExtensionBridge.h"

namespace host {

/// The one notification context of a run, which the host holds and hands to every binding.
struct NotifyContext {
    std::optional<runtime::ExtensionContext> context;
};

class ZKNotifyExtension {
public:
    static constexpr std::string_view EXTENSION_ID = ExtensionIds::NOTIFY;
    static constexpr std::string_view BAD_CHANNEL = "Channel must be alphanumeric, no spaces, periods, symbols, etc.";

    /// Makes the shared context if there is none yet and initialises it; an error of that call reaches the caller.
    ZKNotifyExtension(runtime::ExtensionBridge& extensions, NotifyContext& shared, const ServiceLog& log);

    /// Starts polling `channel` (letters, digits and "_" only) in `context`, which the settings may leave
    /// unset; throws on any failure.
    void checkPollService(std::string_view channel, const std::optional<std::string>& context) const;

private:
    NotifyContext& shared_;
};

}  // namespace host
