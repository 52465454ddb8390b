#include <memory>

#include "host/services/LootsieExtension.h"
#include "host/services/gameservices/GameCircleExtension.h"
#include "host/services/gameservices/PlayGamesExtension.h"
#include "host/services/gameservices/SessionMExtension.h"
#include "host/services/gameservices/StandInSetups.h"

namespace host::standins {

using runtime::ExtensionArgs;
using runtime::ExtensionStandIn;
using runtime::ExtensionValue;

void playGames(ExtensionStandIn& kit, StandInNotice& notice)
{
    constexpr std::string_view NAME = "Google Play games";
    // Starts signed out, so a provider that asks before calling `signIn` goes through its own
    // sign-in path first.
    auto signedIn = std::make_shared<bool>(false);
    kit.answer("isSupported", true);
    kit.define("signIn", [&kit, signedIn](const ExtensionArgs&) -> ExtensionValue {
        *signedIn = true;
        // Queued after the flag is set, so a listener that answers this event by asking
        // `isSignedIn` gets true.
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
        // The size test leaves the score blank when the second argument is missing, where indexing
        // alone would read past the end.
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
            // The comparison is exact, capitals included: "Leaderboards" passes and "leaderboards"
            // is refused. An empty argument list has nothing to refuse and passes.
            if (feature != "Leaderboards" && feature != "Achievements") {
                throw runtime::ExtensionError("GameCircle refuses the feature " + feature.dump());
            }
        }
        // Reached only when all features were accepted, so a refused creation throws and never
        // announces a ready service.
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
        // The payload is a JSON string, so the inner quotes are part of what is sent.
        kit.queueStatus("sessionStateChanged", "\"STARTED_ONLINE\"");
        return nullptr;
    });
    kit.define("getUser", [pending](const ExtensionArgs&) -> ExtensionValue {
        // The count comes from a flag and is 0 or 1: three actions logged in a row still leave one
        // unclaimed achievement.
        return ExtensionValue{{"pointBalance", 120}, {"unclaimedAchievementCount", *pending ? 1 : 0}};
    });
    // Null means that nothing is waiting. Otherwise the same sample achievement is returned,
    // whichever action was logged, and asking for it does not claim it.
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
        // Only presenting the achievement claims it; opening the portal leaves it waiting, so the
        // unclaimed count stays at 1.
        if (kind == "ACHIEVEMENT") {
            *pending = false;
        }
        // Any kind other than "PORTAL" is worded as an achievement, though only "ACHIEVEMENT"
        // clears the waiting one.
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

}  // namespace host::standins
