#pragma once
/// The app side of the rewarded-video extension of HyprMX: asks for offers and plays one, and raises an event
/// for what the native side reports. Availability comes as status events; the end of an offer comes as an
/// invocation of the app whose first argument names the outcome, which counts only while an offer is being
/// shown, and only once for each showing.
///
/// It guards nothing: without the extension the constructor fails, and every native failure reaches the caller.

#include <string_view>

#include "host/services/ServiceLog.h"
#include "runtime/events/Object.h"
#include "runtime/extensions/ExtensionBridge.h"

namespace host {

class HyprMXExtension : public runtime::Object {
public:
    static constexpr std::string_view EXTENSION_ID = "com.ombra.HyprMX";

    static constexpr std::string_view EVENT_OFFER_AVAILABLE = "offersAvailable";
    static constexpr std::string_view EVENT_NO_OFFERS_AVAILABLE = "noOffersAvailable";
    static constexpr std::string_view EVENT_ERROR = "error";
    static constexpr std::string_view EVENT_NO_CONTENT_AVAILABLE = "onNoContentAvailable";
    static constexpr std::string_view EVENT_OFFER_CANCELLED = "onOfferCancelled";
    static constexpr std::string_view EVENT_OFFER_COMPLETED = "onOfferCompleted";
    static constexpr std::string_view EVENT_USER_OPTED_OUT = "onUserOptedOut";

    /// Throws `runtime::ExtensionError` when the extension is missing. `invocations` posts the app's
    /// invocations; it must outlive this object.
    HyprMXExtension(runtime::ExtensionBridge& extensions, runtime::Object& invocations, ServiceLog log);
    ~HyprMXExtension() override;

    void init(std::string_view distributorId, std::string_view propertyId);
    void overrideUserId(std::string_view userId);
    void prepare();
    /// Plays an offer; its outcome is heard from the next invocation.
    void show();

    bool showing() const { return showing_; }

private:
    void statusArrived(std::string_view code);
    void invoked(const std::vector<std::string>& arguments);

    runtime::ExtensionContext context_;
    runtime::Weak<runtime::Object> invocations_;
    runtime::ListenerKey invocationKey_;
    ServiceLog log_;
    bool showing_ = false;
};

}  // namespace host
