#pragma once
/// The app side of the SessionM extension, as its provider uses it: the support test, the service object (its
/// making throws when the native side is missing), the session, the player's balance and unclaimed
/// achievements, the rewards badge, actions, the portal and achievement activities, and its events. An event
/// carries its word as the code and its detail (a state, a user, an achievement, an action) as JSON text.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/events/Object.h"
#include "runtime/extensions/ExtensionBridge.h"

namespace host {

class SessionMExtension : public runtime::Object {
public:
    static constexpr std::string_view EXTENSION_ID = "com.sessionm.ane";

    struct User {
        long long pointBalance = 0;
        long long unclaimedAchievementCount = 0;
    };
    struct Achievement {
        std::string action;
        bool isCustom = false;
        std::string message;
        std::string name;
    };

    explicit SessionMExtension(runtime::ExtensionBridge& extensions) : context_(extensions.find(EXTENSION_ID)) {}

    bool isSupported() const;
    /// Throws `runtime::ExtensionError` when the native side is missing or fails.
    void create(std::function<void(std::string_view code, const runtime::ExtensionValue& detail)> heard);
    void startSession(std::string_view applicationId);
    std::string getSDKVersion() const;
    std::optional<User> getUser() const;
    std::optional<Achievement> getUnclaimedAchievement() const;
    bool shouldDisplayRewardsBadge() const;
    void logAction(std::string_view action);
    void initActivity(std::string_view kind);

private:
    runtime::ExtensionContext context_;
};

}  // namespace host
