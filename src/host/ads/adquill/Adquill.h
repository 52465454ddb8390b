#pragma once
/// The app's binding of the publisher family's mediation extension: every native function as an operation of
/// the same name with its arguments in the same order, and the extension's status reports passed on as
/// `AdquillEvent`s to one dispatcher. There is one for each host, held by its mediation managers.
///
/// It guards nothing: without the extension it cannot be made, and a failure inside a native call reaches the
/// caller of the operation.

#include <optional>
#include <string>
#include <string_view>

#include "runtime/events/Object.h"
#include "runtime/extensions/ExtensionBridge.h"
#include "runtime/extensions/StatusEvent.h"

namespace host {

class Adquill : public runtime::Object {
public:
    static constexpr std::string_view EXTENSION_ID = "com.ombra.airconnector";

    /// A text argument or answer that may be absent; the native side hears an absent one as null.
    using Text = std::optional<std::string>;

    /// Finds the extension, calls its "initialize" once and starts hearing its reports. Throws
    /// `runtime::ExtensionError` when the extension is missing, and then calls nothing.
    static runtime::Ref<Adquill> make(runtime::ExtensionBridge& extensions);
    /// Use `make`: the context must hold the extension.
    explicit Adquill(runtime::ExtensionContext context);

    /// Later reports go to `dispatcher` alone, as long as it lives; reports before the first are lost.
    void setEventDispatcher(const runtime::Ref<runtime::Object>& dispatcher);
    /// One report of the extension: its code becomes the event's type, its level the event's `param`.
    void handleStatusEvent(const runtime::StatusEvent& event);

    void initialize();
    void showInterstitialAd();

    void setSuccessAdsVars(const Text& strNetwork, const Text& strJsonVars);
    void setHelperAdsVars(const Text& strNetwork, const Text& strJsonVars);
    void setNeutralAdsVars(const Text& strNetwork, const Text& strJsonVars);
    void loadSuccessAd(const Text& strAchievement, const Text& strReward, bool useGameGUI);
    void loadHelperAd(const Text& strCaption, const Text& strEnticementText, const Text& strReward,
                      const Text& strButtonLabel, bool useGameGUI);
    void loadNeutralAd(const Text& strCaption, const Text& strBody, bool useGameGUI);
    void showSuccessAd(const Text& tag, const Text& filterName);
    void showHelperAd(const Text& tag, const Text& filterName);
    void showNeutralAd(const Text& tag, const Text& filterName);
    void filterSuccessAds(const Text& filterName, const Text& filterKeywords);
    void filterHelperAds(const Text& filterName, const Text& filterKeywords);
    void filterNeutralAds(const Text& filterName, const Text& filterKeywords);
    /// The name of the network behind the kind's next advert; absent when the native side gives no text.
    Text getSuccessAdNetworkName(const Text& filterName);
    Text getHelperAdNetworkName(const Text& filterName);
    Text getNeutralAdNetworkName(const Text& filterName);
    Text getSuccessAdNetworkType(const Text& filterName);
    Text getHelperAdNetworkType(const Text& filterName);
    Text getNeutralAdNetworkType(const Text& filterName);
    Text getSuccessAdNetworkTags(const Text& filterName);
    Text getHelperAdNetworkTags(const Text& filterName);
    Text getNeutralAdNetworkTags(const Text& filterName);
    /// Whether the kind's next advert brings its own opt-in screen.
    bool doesSuccessAdProvideGUI(const Text& filterName);
    bool doesHelperAdProvideGUI(const Text& filterName);
    bool doesNeutralAdProvideGUI(const Text& filterName);

    void reportAchievement(const Text& achievementName);
    void promptIncentive(const Text& incentiveName, const Text& incentiveText);
    bool isIncentiveRewardGranted(const Text& incentiveName);
    void reportPurchase(const Text& productName, double productPrice);
    void reportAttribution(const Text& vendor, const Text& userType);
    void showMoreGames();
    void showNewsletter();
    void showFreeGames();
    void suspendAdsForHours(int hours);

    void enableLocalNotification(const Text& message);
    void enableLocalNotificationWithDelay(const Text& title, const Text& message, int delaySeconds);
    void disableLocalNotification();
    bool arePushNotificationsAvailable();
    bool arePushNotificationsEnabled();
    void setPushNotificationsChannel(const Text& channel);
    void enablePushNotifications();
    void disablePushNotifications();

    void enterGameScreen(const Text& name, bool allowOverlays);
    void leaveGameScreen();
    void reportGameEvent(const Text& eventName);
    void reportGameEventWithValue(const Text& eventName, const Text& valueName, int valueData);

    void showMultiplayerWall();
    void cancelMultiplayerGame();
    void updateMultiplayerScore(int score);
    void completeMultiplayerGame(int score);

    void setSuccessAdsAutoMode(const Text& strSuccessAchievement, const Text& strSuccessReward, bool useGameGUI);
    void setHelperAdsAutoMode(const Text& strHelperCaption, const Text& strHelperEnticementText,
                              const Text& strHelperReward, const Text& strHelperButtonLabel, bool useGameGUI);
    void setNeutralAdsAutoMode(const Text& strNeutralCaption, const Text& strNeutralBody, bool useGameGUI);
    void rewardedAdSetupComplete();

    bool isAdOverlayReady();
    void showAdOverlay(double x1, double y1, double x2, double y2, int nAnimDuration, bool bShowRectangle);
    void advanceAdOverlay();
    void hideAdOverlay(int nAnimDuration);

private:
    runtime::ExtensionValue call(std::string_view function, const runtime::ExtensionArgs& args = {});
    Text textQuery(std::string_view function, const Text& filterName);
    bool flagQuery(std::string_view function, const runtime::ExtensionArgs& args = {});

    runtime::ExtensionContext context_;
    runtime::Weak<runtime::Object> eventDispatcher_;
};

}  // namespace host
