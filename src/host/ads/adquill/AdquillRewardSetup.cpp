/*
 * Reads the extension's sub-settings and passes them on as one run of calls: for the Success,
 * Helper and first Neutral kinds an optional filter and then the auto mode, for the second Neutral
 * slot a filter alone. The completion call closes the run, even when no kind is switched on.
 */
#include "host/ads/adquill/AdquillRewardSetup.h"

#include "host/ads/adquill/AdquillRewardKind.h"

namespace host {

void setUpAdquillRewards(Adquill& adquill, const ALSettings& settings, const ServiceLog& log)
{
    const auto sub = [&settings](std::string_view key) { return settings.getSubSetting(ADQUILL_SETTING, key); };
    // Only the exact text "true" switches something on; an absent setting, "True" or "1" counts as
    // off.
    const auto isOn = [&sub](std::string_view key) { return sub(key) == "true"; };
    const bool gameGUI = isOn("customUI");
    if (gameGUI) {
        log.debug("RewardAdManagerAdquill::useCustomUI");
    }
    if (isOn("includeSuccess")) {
        log.debug("RewardAdManagerAdquill::includeSuccess");
        if (const auto filter = sub("successFilter")) {
            log.debug("RewardAdManagerAdquill::successFilter - " + *filter);
            // This kind has no named slots here, so the filter name stays absent and the setting
            // supplies the keywords.
            adquill.filterSuccessAds(std::nullopt, filter);
        }
        adquill.setSuccessAdsAutoMode(sub("successTitle"), sub("successText"), gameGUI);
    }
    if (isOn("includeHelper")) {
        log.debug("RewardAdManagerAdquill::includeHelper");
        if (const auto filter = sub("helperFilter")) {
            log.debug("RewardAdManagerAdquill::helperFilter - " + *filter);
            adquill.filterHelperAds(std::nullopt, filter);
        }
        // The arguments go by position: caption, enticement, reward, button label. The setting
        // "helperText" is therefore the reward, shown with the fixed "Reward:" and "OK".
        adquill.setHelperAdsAutoMode(sub("helperTitle"), "Reward:", sub("helperText"), "OK", gameGUI);
    }
    if (isOn("includeNeutral")) {
        log.debug("RewardAdManagerAdquill::includeNeutral");
        if (const auto filter = sub("neutralFilter")) {
            log.debug("RewardAdManagerAdquill::neutralFilter - " + *filter);
            adquill.filterNeutralAds(std::string(FIRST_NEUTRAL), filter);
        }
        adquill.setNeutralAdsAutoMode(sub("neutralTitle"), sub("neutralText"), gameGUI);
    }
    // Adds only keywords under the second slot's name, since the Neutral auto mode call above
    // takes no slot name.
    if (isOn("includeSecondNeutral")) {
        log.debug("RewardAdManagerAdquill::includeSecondNeutral");
        if (const auto filter = sub("secondNeutralFilter")) {
            log.debug("RewardAdManagerAdquill::secondNeutralFilter - " + *filter);
            adquill.filterNeutralAds(std::string(SECOND_NEUTRAL), filter);
        }
    }
    adquill.rewardedAdSetupComplete();
}

}  // namespace host
