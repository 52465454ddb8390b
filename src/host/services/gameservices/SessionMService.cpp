/*
 * Connects the rewards extension to the host's game states, achievements and adverts. `make` tests
 * for support, builds the service and starts it; from then on extension events arrive in `heard`,
 * while the host calls in with states, achievement ids and the advert question. What ties these
 * together is `rewardsClosed_`: events raise or clear it, opening the portal clears it, and
 * `grantAchievement` and `disableAds` read it. The store button is made once at start, then put on
 * the stage and taken off as the state changes.
 */
#include "host/services/gameservices/SessionMService.h"

#include <fmt/format.h>

namespace host {

namespace {
// Text is returned without JSON quotes, and other values as their JSON. Null and discarded details
// become empty text, the latter because event text that fails to parse arrives that way.
std::string detailText(const runtime::ExtensionValue& detail)
{
    if (detail.is_string()) {
        return detail.get<std::string>();
    }
    return detail.is_discarded() || detail.is_null() ? std::string() : detail.dump();
}
}  // namespace

std::shared_ptr<SessionMService> SessionMService::make(const ALSettings& settings, runtime::ExtensionBridge& extensions,
                                                       ServiceParts parts,
                                                       std::function<void(std::string_view)> forcedAd)
{
    parts.log.debug("SessionM: Checking for support.");
    // A temporary extension object makes the test, so nothing is built or created on an
    // unsupported device.
    if (!SessionMExtension(extensions).isSupported()) {
        parts.log.debug("SessionM:  is not supported on this platform!");
        return nullptr;
    }
    // `parts` is moved from here, so the log lines that use it have to come earlier. If `start`
    // throws, the exception passes through and the new service is destroyed with its pointer.
    auto service = std::make_shared<SessionMService>(extensions, std::move(parts), std::move(forcedAd));
    service->start(settings.getSetting(SETTING).value_or(""));
    return service;
}

SessionMService::SessionMService(runtime::ExtensionBridge& extensions, ServiceParts parts,
                                 std::function<void(std::string_view)> forcedAd)
    : extension_(extensions), parts_(std::move(parts)), forcedAd_(std::move(forcedAd))
{
}

SessionMService::~SessionMService()
{
    // The stage may still hold its own reference to the button, so dropping `button_` alone would
    // not take it off the screen.
    if (button_) {
        button_->remove();
    }
}

void SessionMService::start(std::string_view applicationId)
{
    rewardsClosed_ = 0;
    // Made before `create`, so a failure there still leaves a button for the destructor to test
    // and remove.
    button_ = runtime::make<ServiceButton>(parts_.package, BUTTON_PICTURE, "sessionMStore", [this] { portal(); });
    extension_.create([this](std::string_view code, const runtime::ExtensionValue& detail) { heard(code, detail); });
    extension_.startSession(applicationId);
    parts_.log.debug("SessionM: Supported, using version: " + extension_.getSDKVersion());
}

// Most codes are only logged; `userAction` alone changes state. Fields are read only from a detail
// that is an object, with zero or empty text otherwise, and an unknown code is ignored.
void SessionMService::heard(std::string_view code, const runtime::ExtensionValue& detail)
{
    auto& log = parts_.log;
    if (code == "sessionStateChanged") {
        log.debug("SessionM: Session state updated: " + detailText(detail));
    } else if (code == "userUpdated") {
        const auto points = detail.is_object() ? detail.value("pointBalance", 0LL) : 0LL;
        const auto unclaimed = detail.is_object() ? detail.value("unclaimedAchievementCount", 0LL) : 0LL;
        log.debug(fmt::format("SessionM: User updated: {} mPOINTS, {} unclaimed achievement(s)", points, unclaimed));
    } else if (code == "unclaimedAchievement") {
        log.debug("SessionM: Unclaimed achievement: " +
                  (detail.is_object() ? detail.value("name", std::string()) : std::string()));
    } else if (code == "activityPresented") {
        log.debug("SessionM: Activity presented");
    } else if (code == "activityDismissed") {
        log.debug("SessionM: Activity dismissed");
    } else if (code == "activityUnavailable") {
        log.debug("SessionM: Activity unavailable");
    } else if (code == "userAction") {
        log.debug("SessionM: User action: " + detailText(detail));
        const std::string type = detail.is_object() ? detail.value("type", std::string()) : std::string();
        if (type == "ACHIEVEMENT_DISMISSED") {
            log.debug("SessionM: User closed achievement without claiming it.");
            // Counts closings since the last claim, portal visit or start. Closings take it to 1,
            // 2, then 3, and only 3 exceeds `MOST_CLOSED` (2).
            ++rewardsClosed_;
            log.debug(fmt::format("SessionM: Skipped rewards:{}", rewardsClosed_));
        } else if (type == "ACHIEVEMENT_ENGAGED") {
            log.debug("SessionM: User claimed achievement.  Ressetting close count.");
            rewardsClosed_ = 0;
        }
    }
}

long long SessionMService::unclaimedCount() const
{
    const auto user = extension_.getUser();
    return user ? user->unclaimedAchievementCount : 0;
}

void SessionMService::portal()
{
    // The badge is set to zero at once, without asking the extension; the next `main_menu` state
    // replaces it with the real count.
    button_->setBadge("0", parts_.fonts);
    rewardsClosed_ = 0;
    extension_.initActivity("PORTAL");
}

void SessionMService::receiveGameState(std::string_view state)
{
    parts_.log.debug("SessionM: received game state: " + std::string(state));
    // Any other state takes the button away and does nothing more, so adverts and presentations
    // from here happen on the main menu only.
    if (state != "main_menu") {
        button_->remove();
        return;
    }
    const auto count = unclaimedCount();
    button_->setBadge(std::to_string(count), parts_.fonts);
    button_->setPosition(0, 0);
    parts_.addOnTop(button_);
    parts_.log.debug(fmt::format("SessionM: user has unclaimed achievements:{}", count));
    // The choice rests on this query, not on `count`, which comes from the user record.
    // `rewardsClosed_` is not consulted, so the main menu still presents an achievement after play
    // has stopped doing so.
    if (extension_.getUnclaimedAchievement()) {
        parts_.log.debug(fmt::format("SessionM: Found {} unclaimed achievements.", count));
        extension_.initActivity("ACHIEVEMENT");
        return;
    }
    parts_.log.debug("SessionM: No unclaimed achievements. Showing an ad instead.");
    // Reached only when nothing was presented, so an achievement and this advert never come from
    // the same state. The callback may be empty.
    if (forcedAd_) {
        forcedAd_("main_menu");
    }
}

// Records the action first, then asks whether an achievement is waiting. The action is therefore
// logged even when the player has closed too many for it to be presented.
void SessionMService::grantAchievement(std::string_view id)
{
    if (id == "levelCompleted") {
        return;
    }
    parts_.log.debug("SessionM logging action:" + std::string(id));
    extension_.logAction(id);
    const auto achievement = extension_.getUnclaimedAchievement();
    if (!achievement) {
        parts_.log.debug("SessionM: No unclaimed achievements.");
        return;
    }
    parts_.log.debug(fmt::format("SessionM: Found unclaimed achievement. Action:{} isCustom:{} message:{}",
                                 achievement->action, achievement->isCustom, achievement->message));
    if (rewardsClosed_ > MOST_CLOSED) {
        parts_.log.debug("SessionM: The user isn't claiming rewards so we will stop showing during game play.");
        return;
    }
    parts_.log.debug("SessionM: Presenting rewards to player.");
    extension_.initActivity("ACHIEVEMENT");
}

bool SessionMService::disableAds()
{
    // Adverts are skipped only if all three tests pass. The badge question comes last, so the
    // extension is not asked it once the closing count has passed the limit; with three closings
    // the answer is false and adverts run.
    if (!extension_.isSupported() || rewardsClosed_ > MOST_CLOSED || !extension_.shouldDisplayRewardsBadge()) {
        return false;
    }
    parts_.log.debug("SessionM: is telling game to skip the ad");
    return true;
}

}  // namespace host
