#include "host/services/gameservices/StandInKits.h"

#include <algorithm>
#include <array>

#include "host/core/DeviceExtensions.h"
#include "host/services/LootsieExtension.h"
#include "host/services/gameservices/GameCircleExtension.h"
#include "host/services/gameservices/PlayGamesExtension.h"
#include "host/services/gameservices/SessionMExtension.h"
#include "host/services/push/LocalNotifications.h"
#include "host/services/push/PushExtension.h"
#include "host/services/push/QuickLaunchManager.h"
#include "host/services/push/SharingManager.h"
#include "host/services/tracking/AnalyticsExtensions.h"

namespace host {

namespace {

using runtime::ExtensionArgs;
using runtime::ExtensionStandIn;
using runtime::ExtensionValue;

std::string textAt(const ExtensionArgs& args, std::size_t index)
{
    return index < args.size() && args[index].is_string() ? args[index].get<std::string>() : std::string();
}

void playGames(ExtensionStandIn& kit, StandInNotice& notice)
{
    constexpr std::string_view NAME = "Google Play games";
    auto signedIn = std::make_shared<bool>(false);
    kit.answer("isSupported", true);
    kit.define("signIn", [&kit, signedIn](const ExtensionArgs&) -> ExtensionValue {
        *signedIn = true;
        kit.queueStatus(std::string(PlayGamesExtension::SIGN_IN_SUCCEEDED), "");
        return nullptr;
    });
    kit.define("isSignedIn", [signedIn](const ExtensionArgs&) -> ExtensionValue { return *signedIn; });
    kit.define("showLeaderboard", [&notice, NAME](const ExtensionArgs& args) -> ExtensionValue {
        notice.show(NAME, "leaderboard " + textAt(args, 0));
        return nullptr;
    });
    kit.define("showAchievements", [&notice, NAME](const ExtensionArgs&) -> ExtensionValue {
        notice.show(NAME, "achievements");
        return nullptr;
    });
    kit.define("submitScore", [&kit, &notice, NAME](const ExtensionArgs& args) -> ExtensionValue {
        kit.queueStatus(std::string(PlayGamesExtension::SUBMIT_SCORE_SUCCEEDED), "");
        notice.show(NAME, "score " + (args.size() > 1 ? args[1].dump() : std::string()) + " on " + textAt(args, 0));
        return nullptr;
    });
    kit.define("unlockAchievement", [&notice, NAME](const ExtensionArgs& args) -> ExtensionValue {
        notice.show(NAME, "achievement unlocked: " + textAt(args, 0));
        return nullptr;
    });
}

void gameCircle(ExtensionStandIn& kit, StandInNotice& notice)
{
    constexpr std::string_view NAME = "GameCircle";
    kit.define("create", [&kit](const ExtensionArgs& args) -> ExtensionValue {
        // As the kit's own default side, it takes leaderboards and achievements only.
        for (const auto& feature : args.empty() ? ExtensionValue::array() : args[0]) {
            if (feature != "Leaderboards" && feature != "Achievements") {
                throw runtime::ExtensionError("GameCircle refuses the feature " + feature.dump());
            }
        }
        kit.queueStatus(std::string(GameCircleExtension::SERVICE_READY), "stand-in service ready");
        return nullptr;
    });
    kit.define("showLeaderboards", [&notice, NAME](const ExtensionArgs&) -> ExtensionValue {
        notice.show(NAME, "all leaderboards");
        return nullptr;
    });
    kit.define("showAchievements", [&notice, NAME](const ExtensionArgs&) -> ExtensionValue {
        notice.show(NAME, "achievements");
        return nullptr;
    });
}

void sessionM(ExtensionStandIn& kit, StandInNotice& notice)
{
    constexpr std::string_view NAME = "SessionM";
    // An achievement waits after each recorded action until the player is shown it.
    auto pending = std::make_shared<bool>(false);
    kit.answer("isSupported", true);
    kit.answer("getSDKVersion", "stand-in 1.0");
    kit.answer("shouldDisplayRewardsBadge", true);
    kit.define("startSession", [&kit](const ExtensionArgs&) -> ExtensionValue {
        kit.queueStatus("sessionStateChanged", "\"STARTED_ONLINE\"");
        return nullptr;
    });
    kit.define("getUser", [pending](const ExtensionArgs&) -> ExtensionValue {
        return ExtensionValue{{"pointBalance", 120}, {"unclaimedAchievementCount", *pending ? 1 : 0}};
    });
    kit.define("getUnclaimedAchievement", [pending](const ExtensionArgs&) -> ExtensionValue {
        if (!*pending) {
            return nullptr;
        }
        return ExtensionValue{
            {"action", "level_end"}, {"isCustom", false}, {"message", "A level well done"}, {"name", "Finder"}};
    });
    kit.define("logAction", [pending](const ExtensionArgs&) -> ExtensionValue {
        *pending = true;
        return nullptr;
    });
    kit.define("initActivity", [&kit, &notice, pending, NAME](const ExtensionArgs& args) -> ExtensionValue {
        const auto kind = textAt(args, 0);
        if (kind == "ACHIEVEMENT") {
            *pending = false;
        }
        notice.show(NAME, kind == "PORTAL" ? "rewards portal" : "achievement presented");
        kit.queueStatus("activityPresented", "");
        return nullptr;
    });
}

void lootsie(ExtensionStandIn& kit, StandInNotice& notice)
{
    constexpr std::string_view NAME = "Lootsie";
    kit.define("showAchievementFunctionKey", [&notice, NAME](const ExtensionArgs& args) -> ExtensionValue {
        notice.show(NAME, "award " + textAt(args, 0));
        return nullptr;
    });
    kit.define("showWebViewFunctionKey", [&notice, NAME](const ExtensionArgs&) -> ExtensionValue {
        notice.show(NAME, "rewards web view");
        return nullptr;
    });
}

void push(ExtensionStandIn& kit)
{
    kit.answer("isSupported", true);
    kit.answer("notificationsAvailable", true);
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
    auto counts = std::make_shared<std::pair<double, double>>(0, 0);
    kit.define("create", [counts](const ExtensionArgs& args) -> ExtensionValue {
        constexpr std::size_t TRIGGER_AT = 7;
        counts->second = args.size() > TRIGGER_AT && args[TRIGGER_AT].is_number() ? args[TRIGGER_AT].get<double>() : 0;
        return nullptr;
    });
    // Once the trigger count has been reached the rating conditions stay met, as the player has been asked.
    auto met = std::make_shared<bool>(false);
    kit.define("incrementEventCount", [counts, met, &notice, NAME](const ExtensionArgs&) -> ExtensionValue {
        counts->first += 1;
        if (counts->second > 0 && counts->first >= counts->second) {
            counts->first = 0;
            *met = true;
            notice.show(NAME, "Rate This Game");
        }
        return nullptr;
    });
    kit.define("areRatingConditionsMet", [met](const ExtensionArgs&) -> ExtensionValue { return *met; });
}

constexpr std::array<std::string_view, 11> KIT_IDS = {
    PlayGamesExtension::EXTENSION_ID,
    GameCircleExtension::EXTENSION_ID,
    SessionMExtension::EXTENSION_ID,
    LootsieExtension::EXTENSION_ID,
    GoogleAnalyticsExtension::EXTENSION_ID,
    FlurryExtension::EXTENSION_ID,
    PushExtension::EXTENSION_ID,
    QuickLaunchManager::EXTENSION_ID,
    SharingManager::EXTENSION_ID,
    LocalNotifications::EXTENSION_ID,
    ExtensionIds::RATE_PROMPT,
};

}  // namespace

std::vector<std::string_view> standInKitIds()
{
    return {KIT_IDS.begin(), KIT_IDS.end()};
}

runtime::Ref<runtime::ExtensionStandIn> makeStandInKit(std::string_view id, StandInNotice& notice)
{
    if (std::find(KIT_IDS.begin(), KIT_IDS.end(), id) == KIT_IDS.end()) {
        return nullptr;
    }
    auto kit = runtime::make<ExtensionStandIn>(std::string(id));
    if (id == PlayGamesExtension::EXTENSION_ID) {
        playGames(*kit, notice);
    } else if (id == GameCircleExtension::EXTENSION_ID) {
        gameCircle(*kit, notice);
    } else if (id == SessionMExtension::EXTENSION_ID) {
        sessionM(*kit, notice);
    } else if (id == LootsieExtension::EXTENSION_ID) {
        lootsie(*kit, notice);
    } else if (id == GoogleAnalyticsExtension::EXTENSION_ID) {
        kit->answer("isSupported", true);
    } else if (id == PushExtension::EXTENSION_ID) {
        push(*kit);
    } else if (id == QuickLaunchManager::EXTENSION_ID) {
        quickLaunch(*kit, notice);
    } else if (id == SharingManager::EXTENSION_ID) {
        shareSheet(*kit, notice);
    } else if (id == LocalNotifications::EXTENSION_ID) {
        localNotifications(*kit, notice);
    } else if (id == ExtensionIds::RATE_PROMPT) {
        ratePrompt(*kit, notice);
    }
    return kit;
}

}  // namespace host
