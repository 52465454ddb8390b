#include <memory>
#include <utility>

#include "host/services/gameservices/StandInSetups.h"
#include "host/services/push/PushExtension.h"

namespace host::standins {

using runtime::ExtensionArgs;
using runtime::ExtensionStandIn;
using runtime::ExtensionValue;

void push(ExtensionStandIn& kit)
{
    kit.answer("isSupported", true);
    kit.answer("notificationsAvailable", true);
    // The token goes out as a status event and not as the return value, so a caller has to be
    // listening for statuses to get it.
    kit.define("init", [&kit](const ExtensionArgs&) -> ExtensionValue {
        kit.queueStatus(std::string(PushExtension::TOKEN_REGISTERED), R"({"token":"stand-in-token"})");
        return nullptr;
    });
}

void quickLaunch(ExtensionStandIn& kit, StandInNotice& notice)
{
    constexpr std::string_view NAME = "Lock-screen launcher";
    kit.define("showOptIn", [&notice, NAME](const ExtensionArgs&) -> ExtensionValue {
        notice.show(NAME, "opt-in prompt");
        return nullptr;
    });
    kit.define("showSettings", [&notice, NAME](const ExtensionArgs&) -> ExtensionValue {
        notice.show(NAME, "settings");
        return nullptr;
    });
}

void shareSheet(ExtensionStandIn& kit, StandInNotice& notice)
{
    constexpr std::string_view NAME = "Share sheet";
    kit.define("shareText", [&notice, NAME](const ExtensionArgs& args) -> ExtensionValue {
        notice.show(NAME, "text: " + textAt(args, 0));
        return nullptr;
    });
    kit.define("shareImage", [&notice, NAME](const ExtensionArgs& args) -> ExtensionValue {
        // Shows argument 1; argument 0 is left unread here, unlike in `shareText`.
        notice.show(NAME, "picture: " + textAt(args, 1));
        return nullptr;
    });
}

void localNotifications(ExtensionStandIn& kit, StandInNotice& notice)
{
    constexpr std::string_view NAME = "Local notifications";
    kit.answer("isSupported", true);
    kit.define("schedule", [&notice, NAME](const ExtensionArgs& args) -> ExtensionValue {
        notice.show(NAME, "scheduled: " + textAt(args, 2));
        return nullptr;
    });
}

/// The rate prompt asks once its event count reaches the trigger count it was made with.
void ratePrompt(ExtensionStandIn& kit, StandInNotice& notice)
{
    constexpr std::string_view NAME = "Rate prompt";
    // Shared between the handlers, which outlive this function: `first` is the events counted so
    // far, `second` the trigger count.
    auto counts = std::make_shared<std::pair<double, double>>(0, 0);
    kit.define("create", [counts](const ExtensionArgs& args) -> ExtensionValue {
        constexpr std::size_t TRIGGER_AT = 7;
        // A missing or non-numeric trigger becomes 0, which the test in `incrementEventCount`
        // treats as no prompt at all.
        counts->second = args.size() > TRIGGER_AT && args[TRIGGER_AT].is_number() ? args[TRIGGER_AT].get<double>() : 0;
        return nullptr;
    });
    // Once the trigger count has been reached the rating conditions stay met, as the player has been asked.
    auto met = std::make_shared<bool>(false);
    kit.define("incrementEventCount", [counts, met, &notice, NAME](const ExtensionArgs&) -> ExtensionValue {
        counts->first += 1;
        // With a trigger of 3, the third event shows the prompt and restarts the count, so the
        // next prompt comes at the sixth event.
        if (counts->second > 0 && counts->first >= counts->second) {
            counts->first = 0;
            *met = true;
            notice.show(NAME, "Rate This Game");
        }
        return nullptr;
    });
    kit.define("areRatingConditionsMet", [met](const ExtensionArgs&) -> ExtensionValue { return *met; });
}

}  // namespace host::standins
