/*
 * Wraps the mediation extension in typed methods, each of which passes its arguments on under a
 * function name equal to its own. make() checks that the extension is there before it builds the
 * object, and the constructor then starts the extension and begins to listen. Commands drop the
 * answer, while questions go through textQuery or flagQuery, which turn an answer of an unexpected
 * type into none or false. In the other direction, status events are translated and posted to the
 * dispatcher set by setEventDispatcher.
 */
#include "host/ads/adquill/Adquill.h"

#include "host/ads/adquill/AdquillEvent.h"

namespace host {

namespace {

using runtime::ExtensionValue;

// Turns a missing text into a null argument instead of leaving it out, so the arguments after it
// keep their positions. An empty text is still passed as a text, not as null.
ExtensionValue value(const Adquill::Text& text)
{
    return text ? ExtensionValue(*text) : ExtensionValue(nullptr);
}

}  // namespace

// Throws an ExtensionError when the extension is not available, so a caller that can do without
// mediation has to catch it.
runtime::Ref<Adquill> Adquill::make(runtime::ExtensionBridge& extensions)
{
    auto context = extensions.find(EXTENSION_ID);
    if (!context.available()) {
        throw runtime::ExtensionError("the mediation extension " + std::string(EXTENSION_ID) + " is missing");
    }
    return runtime::make<Adquill>(std::move(context));
}

Adquill::Adquill(runtime::ExtensionContext context) : context_(std::move(context))
{
    // The extension starts before the listener below is set, and a dispatcher can be set just
    // after construction, so events raised during this call reach nobody.
    initialize();
    context_.onStatus(this, [this](runtime::StatusEvent& event) { handleStatusEvent(event); });
}

// Replaces the dispatcher used so far, as one is served at a time. It is held weakly: the caller
// has to keep it alive, and letting it go ends the delivery.
void Adquill::setEventDispatcher(const runtime::Ref<runtime::Object>& dispatcher)
{
    eventDispatcher_ = dispatcher;
}

void Adquill::handleStatusEvent(const runtime::StatusEvent& event)
{
    // Locking gives a reference that holds the dispatcher for the rest of the call, even if a
    // listener lets go of its own. Without a dispatcher the event is dropped and not kept for
    // later.
    const auto dispatcher = eventDispatcher_.lock();
    if (!dispatcher) {
        return;
    }
    // The code and level pass over unchanged, so listeners see the extension's own event codes.
    AdquillEvent translated(event.code, event.level);
    dispatcher->post(translated);
}

// The one way from the methods below to the extension, and so the place to watch each call. The
// function name is plain text, so the compiler does not catch a misspelling.
ExtensionValue Adquill::call(std::string_view function, const runtime::ExtensionArgs& args)
{
    return context_.call(function, args);
}

// Null or any other answer that is not a string comes back as no text. An empty string is an
// answer and comes back as such, so callers have to tell the two apart.
Adquill::Text Adquill::textQuery(std::string_view function, const Text& filterName)
{
    const auto answer = call(function, {value(filterName)});
    if (answer.is_string()) {
        return answer.get<std::string>();
    }
    return std::nullopt;
}

// The type is checked before the value is read, so a number such as 1 or the text "true" counts as
// false. A caller cannot tell a plain no from an answer of the wrong type.
bool Adquill::flagQuery(std::string_view function, const runtime::ExtensionArgs& args)
{
    const auto answer = call(function, args);
    return answer.is_boolean() && answer.get<bool>();
}

void Adquill::initialize()
{
    call("initialize");
}

void Adquill::showInterstitialAd()
{
    call("showInterstitialAd");
}

// The variables travel as one text and are not parsed or checked here. The success, helper and
// neutral adverts each have their own copy of this call and of those that follow, and a change to
// one usually belongs in all three.
void Adquill::setSuccessAdsVars(const Text& strNetwork, const Text& strJsonVars)
{
    call("setSuccessAdsVars", {value(strNetwork), value(strJsonVars)});
}

void Adquill::setHelperAdsVars(const Text& strNetwork, const Text& strJsonVars)
{
    call("setHelperAdsVars", {value(strNetwork), value(strJsonVars)});
}

void Adquill::setNeutralAdsVars(const Text& strNetwork, const Text& strJsonVars)
{
    call("setNeutralAdsVars", {value(strNetwork), value(strJsonVars)});
}

// The arguments are matched by position, so their order here is part of the agreement with the
// extension.
void Adquill::loadSuccessAd(const Text& strAchievement, const Text& strReward, bool useGameGUI)
{
    call("loadSuccessAd", {value(strAchievement), value(strReward), useGameGUI});
}

// Four texts stand in a row, and swapping two of them still compiles; keep caption, enticement,
// reward and button label in this order.
void Adquill::loadHelperAd(const Text& strCaption, const Text& strEnticementText, const Text& strReward,
                           const Text& strButtonLabel, bool useGameGUI)
{
    call("loadHelperAd",
         {value(strCaption), value(strEnticementText), value(strReward), value(strButtonLabel), useGameGUI});
}

void Adquill::loadNeutralAd(const Text& strCaption, const Text& strBody, bool useGameGUI)
{
    call("loadNeutralAd", {value(strCaption), value(strBody), useGameGUI});
}

// The tag comes before the filter, although the queries below take the filter alone; both are
// texts, so a swap goes unnoticed by the compiler.
void Adquill::showSuccessAd(const Text& tag, const Text& filterName)
{
    call("showSuccessAd", {value(tag), value(filterName)});
}

void Adquill::showHelperAd(const Text& tag, const Text& filterName)
{
    call("showHelperAd", {value(tag), value(filterName)});
}

void Adquill::showNeutralAd(const Text& tag, const Text& filterName)
{
    call("showNeutralAd", {value(tag), value(filterName)});
}

// Name and keywords go over as two separate texts; the keywords are not split or checked here.
void Adquill::filterSuccessAds(const Text& filterName, const Text& filterKeywords)
{
    call("filterSuccessAds", {value(filterName), value(filterKeywords)});
}

void Adquill::filterHelperAds(const Text& filterName, const Text& filterKeywords)
{
    call("filterHelperAds", {value(filterName), value(filterKeywords)});
}

void Adquill::filterNeutralAds(const Text& filterName, const Text& filterKeywords)
{
    call("filterNeutralAds", {value(filterName), value(filterKeywords)});
}

// Yields no text when the extension names no network, so callers have to test the result before
// using it.
Adquill::Text Adquill::getSuccessAdNetworkName(const Text& filterName)
{
    return textQuery("getSuccessAdNetworkName", filterName);
}

Adquill::Text Adquill::getHelperAdNetworkName(const Text& filterName)
{
    return textQuery("getHelperAdNetworkName", filterName);
}

Adquill::Text Adquill::getNeutralAdNetworkName(const Text& filterName)
{
    return textQuery("getNeutralAdNetworkName", filterName);
}

Adquill::Text Adquill::getSuccessAdNetworkType(const Text& filterName)
{
    return textQuery("getSuccessAdNetworkType", filterName);
}

Adquill::Text Adquill::getHelperAdNetworkType(const Text& filterName)
{
    return textQuery("getHelperAdNetworkType", filterName);
}

Adquill::Text Adquill::getNeutralAdNetworkType(const Text& filterName)
{
    return textQuery("getNeutralAdNetworkType", filterName);
}

// The tags come back as the single text the extension gives, not split into a list.
Adquill::Text Adquill::getSuccessAdNetworkTags(const Text& filterName)
{
    return textQuery("getSuccessAdNetworkTags", filterName);
}

Adquill::Text Adquill::getHelperAdNetworkTags(const Text& filterName)
{
    return textQuery("getHelperAdNetworkTags", filterName);
}

Adquill::Text Adquill::getNeutralAdNetworkTags(const Text& filterName)
{
    return textQuery("getNeutralAdNetworkTags", filterName);
}

// False also stands for a missing or odd answer, so a caller that then draws its own interface
// does so in that case as well.
bool Adquill::doesSuccessAdProvideGUI(const Text& filterName)
{
    return flagQuery("doesSuccessAdProvideGUI", {value(filterName)});
}

bool Adquill::doesHelperAdProvideGUI(const Text& filterName)
{
    return flagQuery("doesHelperAdProvideGUI", {value(filterName)});
}

bool Adquill::doesNeutralAdProvideGUI(const Text& filterName)
{
    return flagQuery("doesNeutralAdProvideGUI", {value(filterName)});
}

void Adquill::reportAchievement(const Text& achievementName)
{
    call("reportAchievement", {value(achievementName)});
}

void Adquill::promptIncentive(const Text& incentiveName, const Text& incentiveText)
{
    call("promptIncentive", {value(incentiveName), value(incentiveText)});
}

// Asks for the state at the moment of the call and keeps nothing, so a later call may answer
// differently.
bool Adquill::isIncentiveRewardGranted(const Text& incentiveName)
{
    return flagQuery("isIncentiveRewardGranted", {value(incentiveName)});
}

// The price goes over as a bare number with no currency beside it.
void Adquill::reportPurchase(const Text& productName, double productPrice)
{
    call("reportPurchase", {value(productName), productPrice});
}

void Adquill::reportAttribution(const Text& vendor, const Text& userType)
{
    call("reportAttribution", {value(vendor), value(userType)});
}

void Adquill::showMoreGames()
{
    call("showMoreGames");
}

void Adquill::showNewsletter()
{
    call("showNewsletter");
}

void Adquill::showFreeGames()
{
    call("showFreeGames");
}

// The number is passed on unchecked, zero and negative ones included.
void Adquill::suspendAdsForHours(int hours)
{
    call("suspendAdsForHours", {hours});
}

void Adquill::enableLocalNotification(const Text& message)
{
    call("enableLocalNotification", {value(message)});
}

// Takes a title ahead of the message, unlike the call without a delay, which has the message
// alone. The delay is not checked for its range.
void Adquill::enableLocalNotificationWithDelay(const Text& title, const Text& message, int delaySeconds)
{
    call("enableLocalNotificationWithDelay", {value(title), value(message), delaySeconds});
}

void Adquill::disableLocalNotification()
{
    call("disableLocalNotification");
}

// Being available and being enabled are two separate questions to the extension, and neither
// answer is worked out from the other.
bool Adquill::arePushNotificationsAvailable()
{
    return flagQuery("arePushNotificationsAvailable");
}

bool Adquill::arePushNotificationsEnabled()
{
    return flagQuery("arePushNotificationsEnabled");
}

void Adquill::setPushNotificationsChannel(const Text& channel)
{
    call("setPushNotificationsChannel", {value(channel)});
}

void Adquill::enablePushNotifications()
{
    call("enablePushNotifications");
}

void Adquill::disablePushNotifications()
{
    call("disablePushNotifications");
}

// The flag for overlays is sent with the name on each entry; nothing is remembered here, so
// leaveGameScreen sends no name.
void Adquill::enterGameScreen(const Text& name, bool allowOverlays)
{
    call("enterGameScreen", {value(name), allowOverlays});
}

void Adquill::leaveGameScreen()
{
    call("leaveGameScreen");
}

void Adquill::reportGameEvent(const Text& eventName)
{
    call("reportGameEvent", {value(eventName)});
}

// The value is a whole number, so a caller with a fraction has to scale or round it first.
void Adquill::reportGameEventWithValue(const Text& eventName, const Text& valueName, int valueData)
{
    call("reportGameEventWithValue", {value(eventName), value(valueName), valueData});
}

void Adquill::showMultiplayerWall()
{
    call("showMultiplayerWall");
}

void Adquill::cancelMultiplayerGame()
{
    call("cancelMultiplayerGame");
}

// Sends the score as it stands, as completeMultiplayerGame does; no running score is kept here, so
// the final call needs the full figure again.
void Adquill::updateMultiplayerScore(int score)
{
    call("updateMultiplayerScore", {score});
}

void Adquill::completeMultiplayerGame(int score)
{
    call("completeMultiplayerGame", {score});
}

// Takes the same arguments in the same order as loadSuccessAd, and the helper and neutral forms
// below mirror their load calls likewise, so a changed argument has to be changed in both.
void Adquill::setSuccessAdsAutoMode(const Text& strSuccessAchievement, const Text& strSuccessReward, bool useGameGUI)
{
    call("setSuccessAdsAutoMode", {value(strSuccessAchievement), value(strSuccessReward), useGameGUI});
}

void Adquill::setHelperAdsAutoMode(const Text& strHelperCaption, const Text& strHelperEnticementText,
                                   const Text& strHelperReward, const Text& strHelperButtonLabel, bool useGameGUI)
{
    call("setHelperAdsAutoMode", {value(strHelperCaption), value(strHelperEnticementText), value(strHelperReward),
                                  value(strHelperButtonLabel), useGameGUI});
}

void Adquill::setNeutralAdsAutoMode(const Text& strNeutralCaption, const Text& strNeutralBody, bool useGameGUI)
{
    call("setNeutralAdsAutoMode", {value(strNeutralCaption), value(strNeutralBody), useGameGUI});
}

void Adquill::rewardedAdSetupComplete()
{
    call("rewardedAdSetupComplete");
}

bool Adquill::isAdOverlayReady()
{
    return flagQuery("isAdOverlayReady");
}

// The two points are passed on without any conversion, so the caller has to give them in the
// coordinates the extension works in.
void Adquill::showAdOverlay(double x1, double y1, double x2, double y2, int nAnimDuration, bool bShowRectangle)
{
    call("showAdOverlay", {x1, y1, x2, y2, nAnimDuration, bShowRectangle});
}

void Adquill::advanceAdOverlay()
{
    call("advanceAdOverlay");
}

// Takes its own duration, independent of the one given when the overlay was shown.
void Adquill::hideAdOverlay(int nAnimDuration)
{
    call("hideAdOverlay", {nAnimDuration});
}

}  // namespace host
