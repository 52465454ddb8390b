/*
 * Turns typed calls into named calls on the extension context and turns the answers back into C++
 * values. Questions go through `callOr` with a fallback, and an answer of the wrong type ends as
 * zero, false, empty text or no value, so callers need no type checks. Commands go through `call`.
 * Events come back through the one listener that `create` attaches.
 */
#include "host/services/gameservices/SessionMExtension.h"

namespace host {

namespace {
// A field that is absent or not a number reads as 0, and a fraction is cut off, so 12.7 gives 12.
long long wholeNumber(const runtime::ExtensionValue& object, const char* name)
{
    const auto found = object.find(name);
    return found != object.end() && found->is_number() ? found->get<long long>() : 0;
}
std::string text(const runtime::ExtensionValue& object, const char* name)
{
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}
}  // namespace

bool SessionMExtension::isSupported() const
{
    // Comparing with `true` instead of converting means an answer that is not a JSON boolean
    // counts as no.
    return context_.callOr("isSupported", {}, false, false) == true;
}

void SessionMExtension::create(std::function<void(std::string_view code, const runtime::ExtensionValue& detail)> heard)
{
    if (!context_.available()) {
        throw runtime::ExtensionError("the SessionM extension is missing");
    }
    context_.call("create");
    // Attached only once the native `create` has returned, so a `create` that throws leaves no
    // listener behind.
    context_.onStatus(this, [heard = std::move(heard)](runtime::StatusEvent& event) {
        // Parsing runs with exceptions off: event text that is not JSON reaches `heard` as a
        // discarded value, whose type must be tested before use.
        heard(event.code, runtime::ExtensionValue::parse(event.level, nullptr, false));
    });
}

void SessionMExtension::startSession(std::string_view applicationId)
{
    context_.call("startSession", {std::string(applicationId)});
}

std::string SessionMExtension::getSDKVersion() const
{
    const auto version = context_.callOr("getSDKVersion", {}, "", "");
    return version.is_string() ? version.get<std::string>() : std::string();
}

std::optional<SessionMExtension::User> SessionMExtension::getUser() const
{
    const auto user = context_.callOr("getUser", {}, nullptr, nullptr);
    if (!user.is_object()) {
        return std::nullopt;
    }
    // An object without these fields still yields a user, with zeros; only an answer that is not
    // an object means there is no user.
    return User{wholeNumber(user, "pointBalance"), wholeNumber(user, "unclaimedAchievementCount")};
}

std::optional<SessionMExtension::Achievement> SessionMExtension::getUnclaimedAchievement() const
{
    const auto achievement = context_.callOr("getUnclaimedAchievement", {}, nullptr, nullptr);
    if (!achievement.is_object()) {
        return std::nullopt;
    }
    const auto custom = achievement.find("isCustom");
    return Achievement{text(achievement, "action"), custom != achievement.end() && *custom == true,
                       text(achievement, "message"), text(achievement, "name")};
}

bool SessionMExtension::shouldDisplayRewardsBadge() const
{
    return context_.callOr("shouldDisplayRewardsBadge", {}, false, false) == true;
}

void SessionMExtension::logAction(std::string_view action)
{
    context_.call("logAction", {std::string(action)});
}

void SessionMExtension::initActivity(std::string_view kind)
{
    context_.call("initActivity", {std::string(kind)});
}

}  // namespace host
