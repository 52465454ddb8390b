/*
 * Fills the table of named calls that a hosted game can make on the host. Each entry is a small
 * function that reads its arguments by position, converts them, and passes them to one of the
 * host's services or to another method of GameWrapper. The constructor builds the table once, and
 * onGameLoaded hands the same table to the bridge of each module it hosts. The entries look up
 * their services when they are called, not when the table is built, so a service set or replaced
 * later is the one used. shutdownGame takes the table away from the bridge, after which a game can
 * no longer reach these functions through it.
 */
#include <fmt/format.h>

#include "bridge/BridgeWords.h"
#include "host/core/AppContext.h"
#include "host/core/BuildValues.h"
#include "host/hub/AppController.h"
#include "host/hub/GameWrapper.h"
#include "host/hub/Host.h"

namespace host {

namespace {
constexpr std::string_view SECOND_MORE_GAMES_DEFAULT = "";
// Every notification scheduled through the extension carries this same id, however many a game
// asks for.
constexpr int LOCAL_NOTIFICATION_ID = 100;
}  // namespace

// The entries capture this or copies of local helpers, and never a local by reference, because
// they run long after this method has returned. Keep to that when adding one.
void GameWrapper::buildCallTable()
{
    using bridge::Args;
    using bridge::textArg;
    using bridge::Value;
    namespace E = bridge::Entries;
    auto& table = *callTable_;
    // Only these entries can be called by name: loading, unloading and messaging the game are no entries.
    const auto none = [](auto fn) {
        // Adapts a function without a result to the table, whose entries must return a Value: it
        // runs fn and answers with an empty one. fn is captured by copy, since the original is
        // gone by the time of the call.
        return [fn](const Args& args) -> Value {
            fn(args);
            return {};
        };
    };

    table.add(E::IS_PACKAGE_INSTALLED,
              [this](const Args& args) -> Value { return isPackageInstalled(textArg(args, 0)); });
    // Reports only whether a services object is set. The entries below test the pointer again
    // themselves, so a game that skips this question does no harm by calling them.
    table.add(E::USING_GAME_SERVICES, [this](const Args&) -> Value { return gameServicesAPI != nullptr; });
    table.add(E::GET_GAME_SERVICES_NAME, [this](const Args&) -> Value {
        return gameServicesAPI ? gameServicesAPI->getName() : std::string("none");
    });
    // The desktop test comes first, so there a message is shown even when game services are set.
    // Elsewhere the call goes to the services, and without them it leaves nothing but the log
    // lines.
    table.add(E::DISPLAY_SCOREBOARD, none([this](const Args& args) {
                  const std::string id = textArg(args, 0);
                  logLine("DisplayScoreboard: " + id);
                  host_.textDebug("DisplayScoreboard: " + id);
                  if (inDesktopContext()) {
                      showTestMessage("Display Leaderboard with id:\n" + id +
                                      "\n\nThe actual leaderboard system used will vary by environment.");
                  } else if (gameServicesAPI) {
                      gameServicesAPI->displayScoreboard(id);
                  }
              }));
    table.add(E::HIDE_SCOREBOARD, none([this](const Args&) {
                  if (gameServicesAPI) {
                      gameServicesAPI->hideScoreboard();
                  }
              }));
    table.add(E::SUBMIT_SCORE, none([this](const Args& args) {
                  const std::string id = textArg(args, 0);
                  // The same argument is read twice: as text here for the log and the test
                  // message, and as a number below for the services.
                  const std::string score = bridge::argAt(args, 1).toText();
                  logLine(fmt::format("Submitting score of:{}\n with leaderboard id:\n{}\nIf you want to display a "
                                      "leaderboard you must call displayScoreboard",
                                      score, id));
                  if (inDesktopContext()) {
                      showTestMessage(fmt::format("Submitting score of:{}\n with leaderboard id:{}\n\n If you want "
                                                  "to display a leaderboard you must call displayScoreboard",
                                                  score, id));
                  } else if (gameServicesAPI) {
                      gameServicesAPI->submitScore(id, bridge::numberArg(args, 1), textArg(args, 2));
                  }
              }));
    table.add(E::GRANT_ACHIEVEMENT, none([this](const Args& args) { grantAchievement(textArg(args, 0)); }));
    table.add(E::SHOW_ACHIEVEMENTS, none([this](const Args&) {
                  if (gameServicesAPI) {
                      gameServicesAPI->displayAchievements();
                  }
              }));
    // Without game services the answer is false, so a game cannot tell a missing service from an
    // achievement not yet earned by this call alone.
    table.add(E::HAS_ACHIEVEMENT, [this](const Args& args) -> Value {
        return gameServicesAPI ? gameServicesAPI->hasAchievement(textArg(args, 0)) : false;
    });
    // These names are still registered, so a game that calls one finds an entry; its arguments are
    // ignored and it gets an empty value back.
    for (auto ignored : {E::INIT_CHART_BOOST, E::CHART_BOOST_SHOW_MORE_APPS, E::INIT_POCKET_CHANGE,
                         E::SHOW_REWARD_SCREEN, E::SHOW_SHOP_SCREEN}) {
        table.add(ignored, none([](const Args&) {}));
    }
    table.add(E::SHOW_ADVERTISEMENT,
              none([this](const Args& args) { showAdvertisement(textArg(args, 0), textArg(args, 1)); }));
    // Takes the same path as the entry above but passes only the location, so any further
    // arguments from the game are dropped and extraData keeps its default.
    table.add(E::CHART_BOOST_SHOW_INTERSTITIAL,
              none([this](const Args& args) { showAdvertisement(textArg(args, 0)); }));
    table.add(E::GET_FILE_PATH,
              [this](const Args& args) -> Value { return host_.files.getFilePath(textArg(args, 0)); });
    // Reads the same configuration from which onGameLoaded sets the button flags on the bridge.
    table.add(E::GET_CONFIG_VARIABLE, [this](const Args& args) -> Value { return host_.config.get(textArg(args, 0)); });
    table.add(E::SHOW_MORE_POCKET_CHANGE_GAMES, none([this](const Args&) {
                  const auto site = host_.settings.buildValue(BuildValues::SECOND_MORE_GAMES_SERVER);
                  // The default steps in only when the build has no such value at all; a value
                  // that is present is passed on as it stands.
                  controller_.showMoreGames("", site.value_or(std::string(SECOND_MORE_GAMES_DEFAULT)));
              }));
    table.add(E::REPORT_GAME_STATE, none([this](const Args& args) { reportGameState(textArg(args, 0)); }));

    table.add(E::COINS_INIT, none([this](const Args& args) {
                  auto& coins = *host_.coins;
                  coins.getCurrencySchemas();
                  // The callback reads coinsAppId_ when it fires, not when it is registered. That
                  // is why the id may be stored after this line but must be stored before
                  // loginFromDevice, which starts the login.
                  coins.setOnAuth([this] { host_.coins->grantAppInstall(coinsAppId_); });
                  coinsAppId_ = textArg(args, 0);
                  // A game id that asInt cannot give as an integer becomes 0, and the login goes
                  // ahead with it.
                  coinsGameId_ = bridge::argAt(args, 1).asInt().value_or(0);
                  coins.loginFromDevice(getDeviceId(), coinsGameId_);
              }));
    table.add(E::COINS_GET_LOGGED_IN, [this](const Args&) -> Value { return host_.coins->loggedIn(); });
    // When nobody is logged in, this gives the same guest name that onGameLoaded sets on the
    // bridge, so the game sees one name in both places.
    table.add(E::COINS_GET_USERNAME, [this](const Args&) -> Value {
        return host_.coins->loggedIn() ? host_.coins->username() : std::string(bridge::GUEST_PLAYER);
    });
    // Arguments 0, 2 and 3 are read as text, and 1 is the integer amount, which becomes 0 when it
    // cannot be read as one. The last two are passed on unconverted. The spending entry below uses
    // the same layout, so change both together.
    table.add(E::COINS_GRANT, none([this](const Args& args) {
                  host_.coins->grantCurrency(textArg(args, 0), bridge::argAt(args, 1).asInt().value_or(0),
                                             textArg(args, 2), textArg(args, 3), bridge::argAt(args, 4),
                                             bridge::argAt(args, 5));
              }));
    table.add(E::COINS_SPEND, none([this](const Args& args) {
                  host_.coins->spendCurrency(textArg(args, 0), bridge::argAt(args, 1).asInt().value_or(0),
                                             textArg(args, 2), textArg(args, 3), bridge::argAt(args, 4),
                                             bridge::argAt(args, 5));
              }));
    // Turns an argument that is not callable into an empty Callable, so the two entries below can
    // pass on both callbacks without checking them first.
    const auto callback = [](const Args& args, std::size_t index) -> bridge::Callable {
        const auto* callable = bridge::argAt(args, index).asCallable();
        return callable ? *callable : bridge::Callable{};
    };
    table.add(E::GAMEDATA_SUBSCRIBE_EMAIL, none([this, callback](const Args& args) {
                  host_.gameData->subscribe(textArg(args, 0), textArg(args, 1), callback(args, 2), callback(args, 3));
              }));
    table.add(E::GAMEDATA_LOG_STAT, none([this, callback](const Args& args) {
                  host_.gameData->logStat(bridge::argAt(args, 0).asInt().value_or(0), textArg(args, 1),
                                          callback(args, 2), callback(args, 3));
              }));

    // Tries the mediation first and the extension second; with neither, nothing is scheduled and
    // no line is logged.
    table.add(
        E::SCHEDULE_LOCAL_NOTIFICATION, none([this](const Args& args) {
            const double seconds = bridge::numberArg(args, 0);
            const std::string title = textArg(args, 1);
            const std::string message = textArg(args, 2);
            if (host_.rewardAdManager->isPublisherFamily()) {
                host_.textDebug(fmt::format("local notification through the mediation: {} in {} s", title, seconds));
                // The mediation takes a delay in whole seconds, so the fraction is cut off: 90.7
                // becomes 90.
                host_.rewardAdManager->enableLocalNotificationWithDelay(title, message, static_cast<int>(seconds));
            } else if (host_.extensions.has(ExtensionIds::LOCAL_NOTIFICATIONS)) {
                host_.textDebug(fmt::format("local notification: {} in {} s", title, seconds));
                // The extension takes a point in time in milliseconds instead of a delay. With the
                // clock at 1000000 and a delay of 90 seconds it is handed 1090000; fractions of a
                // second survive here.
                host_.env.platform.callExtension(
                    ExtensionIds::LOCAL_NOTIFICATIONS, "schedule",
                    {LOCAL_NOTIFICATION_ID, host_.env.platform.nowMs() + seconds * 1000, title, message});
            }
        }));
    // Gives the game the same id that the coins login uses.
    table.add(E::GET_DEVICE_ID, [this](const Args&) -> Value { return getDeviceId(); });
    table.add(E::SHARE_IMAGE, none([this](const Args& args) {
                  host_.textDebug("GameWrapper: Sharing Image");
                  const auto* picture = bridge::argAt(args, 0).asPicture();
                  // An argument that is not a picture is replaced by an empty one, and the share
                  // still goes ahead with its two texts.
                  host_.sharing->shareImage(picture ? *picture : bridge::Picture{}, textArg(args, 1), textArg(args, 2));
              }));
    table.add(E::SHARE_TEXT, none([this](const Args& args) {
                  host_.textDebug("GameWrapper: Sharing Text");
                  host_.sharing->shareText(textArg(args, 0), textArg(args, 1));
              }));
    table.add(E::LOG_EVENT, none([this](const Args& args) {
                  const std::string event = textArg(args, 0);
                  host_.textDebug("GameWrapper::logEvent:: " + event);
                  // The mediation is an additional receiver and gets the name alone. Tracking gets
                  // every event, together with its parameters.
                  if (host_.rewardAdManager->isPublisherFamily()) {
                      host_.rewardAdManager->reportGameEvent(event);
                  }
                  host_.tracking->trackCustomEventWithParams(event, bridge::argAt(args, 1));
              }));

    // The rewarded-video family passes straight through to the rewarded-video manager.
    const auto rewarded = [this](std::string_view name) { host_.textDebug("GameWrapper:" + std::string(name)); };
    table.add(E::IS_REWARDED_VIDEO_AVAILABLE, [this, rewarded](const Args& args) -> Value {
        // Logged before the manager is called, so the trace shows the request even if the manager
        // throws.
        rewarded(E::IS_REWARDED_VIDEO_AVAILABLE);
        // Unlike the other entries, this one gives textArg a fallback of its own, the word
        // "replace", for each of its four arguments.
        return host_.rewardAdManager->isRewardedVideoAvailable(textArg(args, 0, "replace"), textArg(args, 1, "replace"),
                                                               textArg(args, 2, "replace"),
                                                               textArg(args, 3, "replace"));
    });
    // The second argument reaches the manager as the raw value, so reading the filter is left to
    // the manager. The other filtered entries do the same.
    table.add(E::IS_REWARDED_VIDEO_AVAILABLE_FILTERED, [this, rewarded](const Args& args) -> Value {
        rewarded(E::IS_REWARDED_VIDEO_AVAILABLE_FILTERED);
        return host_.rewardAdManager->isRewardedVideoAvailableFiltered(textArg(args, 0), bridge::argAt(args, 1));
    });
    table.add(E::REQUEST_REWARDED_VIDEO, none([this, rewarded](const Args&) {
                  rewarded(E::REQUEST_REWARDED_VIDEO);
                  host_.rewardAdManager->requestRewardedVideo();
              }));
    table.add(E::REQUEST_REWARDED_VIDEO_FILTERED, none([this, rewarded](const Args& args) {
                  rewarded(E::REQUEST_REWARDED_VIDEO_FILTERED);
                  host_.rewardAdManager->requestRewardedVideoFiltered(textArg(args, 0), bridge::argAt(args, 1));
              }));
    table.add(E::SUPPLY_REWARD_UI, none([this, rewarded](const Args& args) {
                  rewarded(E::SUPPLY_REWARD_UI);
                  host_.rewardAdManager->supplyRewardUI(bridge::argAt(args, 0));
              }));
    table.add(E::CUSTOM_OPT_IN, none([this, rewarded](const Args& args) {
                  rewarded(E::CUSTOM_OPT_IN);
                  host_.rewardAdManager->customOptIn(bridge::boolArg(args, 0));
              }));
    table.add(E::CUSTOM_OPT_IN_FILTERED, none([this, rewarded](const Args& args) {
                  rewarded(E::CUSTOM_OPT_IN_FILTERED);
                  host_.rewardAdManager->customOptInFiltered(bridge::boolArg(args, 0), bridge::argAt(args, 1));
              }));
    // The argument is passed on as it came, not through the callback helper above, so a value that
    // is not callable reaches the manager unchanged.
    table.add(E::LISTEN_FOR_CURRENCY_EVENT, none([this, rewarded](const Args& args) {
                  rewarded(E::LISTEN_FOR_CURRENCY_EVENT);
                  host_.rewardAdManager->listenForCurrencyEvent(bridge::argAt(args, 0));
              }));
    table.add(E::SHOW_CURRENCY_OFFER, none([this, rewarded](const Args&) {
                  rewarded(E::SHOW_CURRENCY_OFFER);
                  host_.rewardAdManager->showCurrencyOffer();
              }));
    // Five arguments by position, of which the fourth, index 3, is a boolean and the rest are
    // text.
    table.add(E::CHANGE_MEDIABRIX_ZONE, none([this, rewarded](const Args& args) {
                  rewarded(E::CHANGE_MEDIABRIX_ZONE);
                  host_.rewardAdManager->changeMediabrixZone(textArg(args, 0), textArg(args, 1), textArg(args, 2),
                                                             bridge::boolArg(args, 3), textArg(args, 4));
              }));
}

}  // namespace host
