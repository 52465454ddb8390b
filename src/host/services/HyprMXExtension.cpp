/*
 * Joins two native channels into one set of posted events. Status codes pass through
 * statusArrived(), which lets the availability codes on, and app invocations pass through
 * invoked(), which lets an outcome on only after show() has set the flag. Names that neither
 * filter knows raise no event and no error.
 */
#include "host/services/HyprMXExtension.h"

#include <algorithm>
#include <array>

#include "host/services/Invocation.h"
#include "runtime/extensions/StatusEvent.h"

namespace host {

namespace {

bool isAvailability(std::string_view code)
{
    return code == HyprMXExtension::EVENT_OFFER_AVAILABLE || code == HyprMXExtension::EVENT_NO_OFFERS_AVAILABLE ||
           code == HyprMXExtension::EVENT_ERROR;
}

bool isOutcome(std::string_view name)
{
    static constexpr std::array outcomes = {
        HyprMXExtension::EVENT_NO_CONTENT_AVAILABLE, HyprMXExtension::EVENT_OFFER_CANCELLED,
        HyprMXExtension::EVENT_OFFER_COMPLETED, HyprMXExtension::EVENT_USER_OPTED_OUT};
    return std::find(outcomes.begin(), outcomes.end(), name) != outcomes.end();
}

}  // namespace

HyprMXExtension::HyprMXExtension(runtime::ExtensionBridge& extensions, runtime::Object& invocations, ServiceLog log)
    : context_(extensions.find(EXTENSION_ID)), log_(std::move(log))
{
    log_.trace("HyprMXExtension::contructor v1.3");
    // Attaching the listener doubles as the test for the extension. It comes before the listener
    // on the invocations because a constructor that throws runs no destructor, which would leave
    // that one attached.
    if (!context_.onStatus(this, [this](runtime::StatusEvent& event) { statusArrived(event.code); })) {
        throw runtime::ExtensionError("the HyprMX extension is missing");
    }
    // Kept as a weak reference, so the destructor can tell whether the source still exists.
    invocations_ = invocations.weak_from_this();
    invocationKey_ =
        invocations.listen<InvocationEvent>(INVOKED, this, [this](InvocationEvent& event) { invoked(event.data); });
}

HyprMXExtension::~HyprMXExtension()
{
    if (const auto invocations = invocations_.lock()) {
        // The listener captures this object and must not stay behind when it is gone.
        invocations->off(INVOKED, invocationKey_);
    }
}

void HyprMXExtension::init(std::string_view distributorId, std::string_view propertyId)
{
    context_.call("initFunctionKey", {std::string(distributorId), std::string(propertyId)});
}

void HyprMXExtension::overrideUserId(std::string_view userId)
{
    context_.call("overrideFunctionKey", {std::string(userId)});
}

void HyprMXExtension::prepare()
{
    context_.call("prepareFunctionKey");
}

void HyprMXExtension::show()
{
    context_.call("showFunctionKey");
    // Set after the call, so a call that throws does not mark an offer as showing.
    showing_ = true;
}

void HyprMXExtension::statusArrived(std::string_view code)
{
    log_.trace("HyprMXExtension::onStatusEvent - " + std::string(code));
    // Any other code ends in the log line above.
    if (isAvailability(code)) {
        post(code);
    }
}

void HyprMXExtension::invoked(const std::vector<std::string>& arguments)
{
    // Any app invocation arrives here; only the first outcome of an offer on screen is that offer's.
    if (arguments.empty() || !showing_ || !isOutcome(arguments.front())) {
        return;
    }
    // Cleared before posting, so a listener may call show() again from within the event; clearing
    // it afterwards would undo that new showing.
    showing_ = false;
    post(arguments.front());
}

}  // namespace host
