/*
 * Maps an extension id to a kit object filled with that kit's answers. `KIT_IDS` decides which ids
 * are known, and the chain in `makeStandInKit` picks the setup for each. Setups that show
 * something receive the shared notice by reference. A new kit needs its id in the list as well as
 * a branch if it has answers to set.
 */
#include "host/services/gameservices/StandInKits.h"

#include <algorithm>
#include <array>

#include "host/core/DeviceExtensions.h"
#include "host/services/LootsieExtension.h"
#include "host/services/gameservices/GameCircleExtension.h"
#include "host/services/gameservices/PlayGamesExtension.h"
#include "host/services/gameservices/SessionMExtension.h"
#include "host/services/gameservices/StandInSetups.h"
#include "host/services/push/LocalNotifications.h"
#include "host/services/push/PushExtension.h"
#include "host/services/push/QuickLaunchManager.h"
#include "host/services/push/SharingManager.h"
#include "host/services/tracking/AnalyticsExtensions.h"

namespace host {

namespace {

using runtime::ExtensionStandIn;

// The size is written out and must match the entries: too many will not compile, but too few leave
// an empty id at the end that would pass as known.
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
    // Copies the views, not the characters; these are compile-time constants, so the result stays
    // valid for the whole run.
    return {KIT_IDS.begin(), KIT_IDS.end()};
}

runtime::Ref<runtime::ExtensionStandIn> makeStandInKit(std::string_view id, StandInNotice& notice)
{
    // Unknown ids stop here, before a kit is made, so a branch below for an id absent from the
    // list would never run.
    if (std::find(KIT_IDS.begin(), KIT_IDS.end(), id) == KIT_IDS.end()) {
        return nullptr;
    }
    // A listed id without a branch, such as `FlurryExtension`'s, gets this kit back with no
    // answers set.
    auto kit = runtime::make<ExtensionStandIn>(std::string(id));
    if (id == PlayGamesExtension::EXTENSION_ID) {
        standins::playGames(*kit, notice);
    } else if (id == GameCircleExtension::EXTENSION_ID) {
        standins::gameCircle(*kit, notice);
    } else if (id == SessionMExtension::EXTENSION_ID) {
        standins::sessionM(*kit, notice);
    } else if (id == LootsieExtension::EXTENSION_ID) {
        standins::lootsie(*kit, notice);
    } else if (id == GoogleAnalyticsExtension::EXTENSION_ID) {
        // One answer is all that is set for this kit, so it needs neither a setup function nor the
        // notice.
        kit->answer("isSupported", true);
    } else if (id == PushExtension::EXTENSION_ID) {
        standins::push(*kit);
    } else if (id == QuickLaunchManager::EXTENSION_ID) {
        standins::quickLaunch(*kit, notice);
    } else if (id == SharingManager::EXTENSION_ID) {
        standins::shareSheet(*kit, notice);
    } else if (id == LocalNotifications::EXTENSION_ID) {
        standins::localNotifications(*kit, notice);
    } else if (id == ExtensionIds::RATE_PROMPT) {
        standins::ratePrompt(*kit, notice);
    }
    return kit;
}

}  // namespace host
