#pragma once
/// One status report of the publisher family's mediation extension, as the app hears it: the report's code is
/// the event's type and its level the `param`. The types the extension is known to send are named here; any
/// other code arrives all the same and reaches only listeners of that type.

#include <string>
#include <string_view>

#include "runtime/events/Event.h"

namespace host {

class AdquillEvent : public runtime::Event {
public:
    static constexpr std::string_view ADQUILL_INTERSTITIAL_ADS_AVAILABLE = "onInterstitialAdsAvailable";
    static constexpr std::string_view ADQUILL_INTERSTITIAL_AD_DISMISSED = "onInterstitialAdDismissed";
    static constexpr std::string_view ADQUILL_INTERSTITIAL_AD_FAILED = "onInterstitialAdFailed";
    static constexpr std::string_view ADQUILL_SUCCESS_REWARDED_AD_READY = "onSuccessRewardedAdReady";
    static constexpr std::string_view ADQUILL_SUCCESS_REWARDED_AD_UNAVAILABLE = "onSuccessRewardedAdUnavailable";
    static constexpr std::string_view ADQUILL_SUCCESS_REWARDED_AD_DISMISSED = "onSuccessRewardedAdDismissed";
    static constexpr std::string_view ADQUILL_SUCCESS_REWARDED_AD_FAILED = "onSuccessRewardedAdFailed";
    static constexpr std::string_view ADQUILL_SUCCESS_REWARD_GRANTED = "onSuccessRewardGranted";
    static constexpr std::string_view ADQUILL_HELPER_REWARDED_AD_READY = "onHelperRewardedAdReady";
    static constexpr std::string_view ADQUILL_HELPER_REWARDED_AD_UNAVAILABLE = "onHelperRewardedAdUnavailable";
    static constexpr std::string_view ADQUILL_HELPER_REWARDED_AD_DISMISSED = "onHelperRewardedAdDismissed";
    static constexpr std::string_view ADQUILL_HELPER_REWARDED_AD_FAILED = "onHelperRewardedAdFailed";
    static constexpr std::string_view ADQUILL_HELPER_REWARD_GRANTED = "onHelperRewardGranted";
    /// The Neutral kind's ready and unavailable reports carry the filter name of their slot as `param`.
    static constexpr std::string_view ADQUILL_NEUTRAL_REWARDED_AD_READY = "onNeutralRewardedAdReady";
    static constexpr std::string_view ADQUILL_NEUTRAL_REWARDED_AD_UNAVAILABLE = "onNeutralRewardedAdUnavailable";
    static constexpr std::string_view ADQUILL_NEUTRAL_REWARDED_AD_DISMISSED = "onNeutralRewardedAdDismissed";
    static constexpr std::string_view ADQUILL_NEUTRAL_REWARDED_AD_FAILED = "onNeutralRewardedAdFailed";
    static constexpr std::string_view ADQUILL_NEUTRAL_REWARD_GRANTED = "onNeutralRewardGranted";
    /// `param`: the amount granted, as decimal integer text.
    static constexpr std::string_view ADQUILL_VIRTUAL_CURRENCY_GRANTED = "onVirtualCurrencyGranted";
    static constexpr std::string_view ADQUILL_MULTIPLAYER_GAME_STARTED = "onMultiplayerGameStarted";
    static constexpr std::string_view ADQUILL_MULTIPLAYER_GAME_ENDED = "onMultiplayerGameEnded";
    static constexpr std::string_view ADQUILL_SHOWMOREGAMES_DISMISSED = "onShowMoreGamesDismissed";

    explicit AdquillEvent(std::string type, std::string theParam = {}, bool bubbles = false)
        : runtime::Event(std::move(type), bubbles), param(std::move(theParam))
    {
    }

    std::string param;
};

}  // namespace host
