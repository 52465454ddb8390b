#pragma once
/// The mediation extension's three kinds of rewarded advert and what goes with each: the game's video type that
/// asks for it, the tag of its show call, the words of its tracking events and its reports. The Neutral kind
/// has two slots, chosen by filter name.

#include <array>
#include <optional>
#include <string_view>

#include "host/ads/adquill/Adquill.h"
#include "host/ads/adquill/AdquillEvent.h"

namespace host {

enum class AdquillRewardKind { Success, Helper, Neutral };

struct AdquillRewardRow {
    AdquillRewardKind kind;
    std::string_view videoType;
    std::string_view tag;
    std::string_view grantedTrack;
    std::string_view dismissedTrack;
    std::string_view failedTrack;
    std::string_view readyEvent;
    std::string_view grantedEvent;
    std::string_view dismissedEvent;
    std::string_view failedEvent;
};

/// The Neutral kind's slots; an absent filter asks for the first.
inline constexpr std::string_view FIRST_NEUTRAL = "firstNeutral";
inline constexpr std::string_view SECOND_NEUTRAL = "secondNeutral";

// The Helper kind's grant is tracked as "helper" and its other reports as "help"; reports read them so.
inline constexpr std::array<AdquillRewardRow, 3> ADQUILL_REWARD_KINDS = {{
    {AdquillRewardKind::Success, "achievement", "success", "rewardComplete-adquill-achieve",
     "rewardDismissed-adquill-achieve", "rewardFail-adquill-achieve", AdquillEvent::ADQUILL_SUCCESS_REWARDED_AD_READY,
     AdquillEvent::ADQUILL_SUCCESS_REWARD_GRANTED, AdquillEvent::ADQUILL_SUCCESS_REWARDED_AD_DISMISSED,
     AdquillEvent::ADQUILL_SUCCESS_REWARDED_AD_FAILED},
    {AdquillRewardKind::Helper, "help", "helper", "rewardComplete-adquill-helper", "rewardDismissed-adquill-help",
     "rewardFail-adquill-help", AdquillEvent::ADQUILL_HELPER_REWARDED_AD_READY,
     AdquillEvent::ADQUILL_HELPER_REWARD_GRANTED, AdquillEvent::ADQUILL_HELPER_REWARDED_AD_DISMISSED,
     AdquillEvent::ADQUILL_HELPER_REWARDED_AD_FAILED},
    {AdquillRewardKind::Neutral, "standard", "neutral", "rewardComplete-adquill-standard",
     "rewardDismissed-adquill-standard", "rewardFail-adquill-standard", AdquillEvent::ADQUILL_NEUTRAL_REWARDED_AD_READY,
     AdquillEvent::ADQUILL_NEUTRAL_REWARD_GRANTED, AdquillEvent::ADQUILL_NEUTRAL_REWARDED_AD_DISMISSED,
     AdquillEvent::ADQUILL_NEUTRAL_REWARDED_AD_FAILED},
}};

/// The row of a video type, or none for a type the extension has no kind for.
inline const AdquillRewardRow* adquillRewardRow(std::string_view videoType)
{
    for (const auto& row : ADQUILL_REWARD_KINDS) {
        if (row.videoType == videoType) {
            return &row;
        }
    }
    return nullptr;
}

/// The kind's show call with its tag, its network-name query and its query whether the advert brings its own
/// opt-in screen.
void showAdquillReward(Adquill& adquill, const AdquillRewardRow& row, const Adquill::Text& filterName);
Adquill::Text adquillNetworkName(Adquill& adquill, AdquillRewardKind kind, const Adquill::Text& filterName);
bool adquillProvidesGUI(Adquill& adquill, AdquillRewardKind kind, const Adquill::Text& filterName);

}  // namespace host
