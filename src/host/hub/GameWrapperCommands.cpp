/*
 * Carries out what a running game asks of the host. Command words enter at onGameApiEvent, which
 * picks a branch by word, reads its arguments by position and afterwards passes the word on to
 * signaller_. Game states enter at reportGameState and go to the ad, retention, overlay and game
 * services objects in a fixed order. In the desktop context, full-screen ads and achievements
 * become a message on an overlay instead. Two pieces of state last between calls: the in-game ad,
 * which onShowAd replaces and shutdownInGameAd releases, and the installed package list, which is
 * reused while checkForPackages is false.
 */
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "bridge/BridgeWords.h"
#include "host/core/AppContext.h"
#include "host/core/IGameDataAPI.h"
#include "host/hub/AppController.h"
#include "host/hub/GameWrapper.h"
#include "host/hub/Host.h"

namespace host {

namespace {
/// One of the publisher's products is known under two package ids; a list that holds the first holds both.
constexpr std::string_view RENAMED_PACKAGE = "com.glimmerhall.fernhollow";
// The id above with "air." in front. isPackageInstalled adds that prefix to the id it is asked for
// but never strips it, so a question about this longer id matches only if the list itself holds
// it.
constexpr std::string_view RENAMED_PACKAGE_ALIAS = "air.com.glimmerhall.fernhollow";
constexpr std::string_view TESTING_MESSAGE = "testingMessage";
constexpr std::string_view MESSAGE_LOCATION = "message";
}  // namespace

bool GameWrapper::inDesktopContext() const
{
    return context_->getPlatformName() == "desktop";
}

void GameWrapper::showTestMessage(const std::string& text)
{
    // The overlay call below carries only a location, so the text has to be in the configuration
    // before it is made.
    host_.config.set(TESTING_MESSAGE, text);
    host_.overlays->checkOverlaysWithGameLocation(MESSAGE_LOCATION);
}

void GameWrapper::onGameApiEvent(std::string_view word, std::string_view gameId, const bridge::Args& args)
{
    using namespace bridge::Commands;
    if (!apiProxy_) {
        // The bridge of a module that has been unloaded is dead: nothing it still says reaches the host.
        return;
    }
    if (word == GAME_READY) {
        host_.gameData->comboGameLoaded(gameId);
    } else if (word == LOG) {
        const std::string text = bridge::textArg(args, 0);
        host_.textDebug("Log From API:" + text);
        // Argument 0 is the text and argument 1 a number, cut to a whole number by the cast: 2.9
        // is passed on as 2.
        logLine("API log:" + text, static_cast<int>(bridge::numberArg(args, 1)));
    } else if (word == CUSTOM_COMMAND) {
        const std::string text = bridge::textArg(args, 0);
        host_.textDebug("Log From API:Custom Command:" + text);
        logLine("API log:Custom Command:" + text);
        if (text == bridge::CustomCommands::SHOW_THIRD_PARTY_AD) {
            showAdvertisement("gameEndScreen", "");
        } else if (text == bridge::CustomCommands::INCREMENT_RATE_BOX) {
            if (host_.extensions.has(ExtensionIds::RATE_PROMPT)) {
                // An exception from the extension ends here as a debug line; if it escaped, the
                // word would never reach signaller_ at the end of this method.
                try {
                    host_.env.platform.callExtension(ExtensionIds::RATE_PROMPT, "incrementEventCount", {});
                } catch (const std::exception& error) {
                    host_.textDebug(std::string("rate prompt: ") + error.what());
                }
            }
        }
    } else if (word == CHANGE_PROFILE) {
        logLine("onChangeProfile function");
    } else if (word == SHOW_LEADERBOARD) {
        const std::string id = bridge::textArg(args, 0);
        logLine("Show leaderboard command received for stat: " + id);
        if (gameServicesAPI) {
            gameServicesAPI->displayScoreboard(id);
        }
    } else if (word == OPEN_APP_PURCHASE_PAGE) {
        const std::string packageId = bridge::textArg(args, 0);
        logLine(packageId);
        onOpenAppPurchasePage(packageId);
    } else if (word == SHOW_AD) {
        onShowAd(bridge::numberArg(args, 0), bridge::numberArg(args, 1));
    } else if (word == REMOVE_AD) {
        shutdownInGameAd();
    } else if (word == SHOW_NEXT_AD) {
        if (inGameAd_) {
            inGameAd_->showNextAd();
        }
    } else if (word == RECEIVE_STAT) {
        // The name is argument 0, the value 1 and the type 3; argument 2 is left out of the line.
        // The value goes through toText because it need not be a string.
        logLine(fmt::format("Stat Received, Name:{} value:{} statType:{}", bridge::textArg(args, 0),
                            bridge::argAt(args, 1).toText(), bridge::textArg(args, 3)));
    } else if (word == REQUEST_PAUSE) {
        // Game services are optional, so the timer is touched only when they exist; the game's
        // notice and the reward ad manager's pause happen either way. REQUEST_RESUME mirrors these
        // three steps in the same order.
        if (gameServicesAPI) {
            gameServicesAPI->toggleTimer(false);
        }
        notifyGame(bridge::Messages::GAME_PAUSING);
        host_.rewardAdManager->pause();
    } else if (word == REQUEST_RESUME) {
        if (gameServicesAPI) {
            gameServicesAPI->toggleTimer(true);
        }
        notifyGame(bridge::Messages::GAME_RESUMED);
        host_.rewardAdManager->resume();
    } else if (word == REQUEST_QUIT) {
        host_.gameData->unloadComboGame();
        logLine("Game Quit.");
    }
    // The hub sees every command, known or not, after the game host's own part.
    signaller_.dispatch(word);
}

void GameWrapper::onOpenAppPurchasePage(std::string_view packageName)
{
    const std::string name(packageName);
    logLine("open app purchase with:" + name);
    host_.textDebug("open app purchase with:" + name);
    if (!context_->useMoreGames) {
        controller_.showMoreGames();
        return;
    }
    // A link that already names its store (or a web page) opens as it is; only package ids are looked up.
    if (packageName.find("://") != std::string_view::npos) {
        context_->urlHandler->handleURL(SimpleURL::parseString(name));
        return;
    }
    // The statistic is logged only on this path, where the package id has a direct link; whole
    // addresses and default store links open without one.
    if (const auto* link = context_->findDirectLink(packageName)) {
        host_.logStat(IGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageName);
        context_->urlHandler->handleURL(SimpleURL::parseString(link->url));
        return;
    }
    const std::string missing = "Unable to determine link URL when trying to open app purchase page for: " + name;
    logLine(missing);
    host_.textDebug(missing);
    // Last resort, built from the package id and this application's own id. When it gives no
    // address, the two log lines above are the only result.
    if (const auto address = context_->defaultStoreLink(packageName, host_.settings.applicationId())) {
        context_->urlHandler->handleURL(SimpleURL::parseString(*address));
    }
}

// Takes one state through every interested object. The log and the platform come first, then the
// actions tied to a single state, then the general receivers. The single-state checks do not
// return early, so a GAME_END reaches the interstitial manager twice: once as gameEnd and again
// through receiveGameState.
void GameWrapper::reportGameState(std::string_view gameState)
{
    const std::string state(gameState);
    logLine("Game state is:" + state);
    host_.textDebug("Game state is:" + state);
    host_.env.platform.reportState(gameState);
    // Needs both the main menu state and the configuration value "true"; in the desktop context
    // the result is the test message rather than an ad.
    if (gameState == bridge::GameStates::MAIN_MENU && host_.config.is("showAdOnMainMenu", "true")) {
        showAdvertisement("main_menu_auto_ad");
    }
    if (gameState == bridge::GameStates::GAME_END) {
        host_.interstitialAdManager->gameEnd();
    }
    if (gameState == bridge::GameStates::LEVEL_END) {
        grantAchievement("level_end");
    }
    // The reward ad manager hears of states only when this setting is present, while the receivers
    // below hear of each one.
    if (host_.settings.has("ombra")) {
        host_.rewardAdManager->reportGameState(gameState);
    }
    host_.retention->receiveGameState(gameState);
    host_.interstitialAdManager->receiveGameState(gameState);
    host_.overlays->checkOverlaysWithGameLocation(gameState);
    host_.textDebug("Checking Quicklaunch Manager");
    host_.quickLaunch->checkOverlaysWithGameLocation(gameState);
    if (gameServicesAPI) {
        host_.textDebug("Passing the game state to GameServices of:" + gameServicesAPI->getName());
        gameServicesAPI->receiveGameState(gameState);
    }
    host_.textDebug("End of receive game state.");
}

// The second argument is accepted but not used.
void GameWrapper::showAdvertisement(std::string_view location, std::string_view)
{
    const std::string where(location);
    host_.textDebug("show advertisement:" + where);
    logLine("Calling show advertisment with location: " + where);
    // Returning here keeps the interstitial manager out of desktop runs altogether.
    if (inDesktopContext()) {
        showTestMessage("Full screen ad called with location:\n" + where +
                        "\n\nThe actual ad system used will change over time. We monitor and adjust to run the best "
                        "performing networks.");
        return;
    }
    host_.interstitialAdManager->showAd(location);
}

void GameWrapper::grantAchievement(std::string_view achievementId)
{
    std::string id(achievementId);
    // Strips whitespace anywhere in the id, not just at its ends: " level 1 " becomes "level1".
    // The unsigned char parameter matters, since isspace is undefined for negative char values.
    std::erase_if(id, [](unsigned char c) { return std::isspace(c) != 0; });
    logLine("achievement granted:" + id);
    host_.textDebug("achievement granted:" + id);
    if (inDesktopContext()) {
        showTestMessage("Achievement granted with id:\n" + id +
                        "\n\nThe actual achievement system used will vary by environment.");
        return;
    }
    if (gameServicesAPI) {
        gameServicesAPI->grantAchievement(id);
    }
}

std::vector<std::string> GameWrapper::getInstalledPackageIDs()
{
    if (!checkForPackages) {
        return installedPackages_;
    }
    // Cleared before the read, so a failed read is remembered like a good one and the extension is
    // not asked again until the flag is set.
    checkForPackages = false;
    auto read = host_.extensions.getInstalledPackageIDs();
    // An empty list counts as a failure. Both cases fall back to internalPackageIds_, which
    // becomes the cached answer.
    if (!read || read->empty()) {
        host_.textDebug("error getting package");
        installedPackages_ = internalPackageIds_;
        return installedPackages_;
    }
    if (std::find(read->begin(), read->end(), RENAMED_PACKAGE) != read->end()) {
        read->emplace_back(RENAMED_PACKAGE_ALIAS);
    }
    installedPackages_ = std::move(*read);
    return installedPackages_;
}

bool GameWrapper::isPackageInstalled(std::string_view packageId)
{
    host_.textDebug("Looking for package:" + std::string(packageId));
    const auto packages = getInstalledPackageIDs();
    // Either form counts as installed: asked for "com.example.game", the loop accepts that id or
    // "air.com.example.game". The match is exact and case-sensitive.
    const std::string prefixed = "air." + std::string(packageId);
    for (const auto& each : packages) {
        if (each == packageId || each == prefixed) {
            host_.textDebug("found it");
            return true;
        }
    }
    host_.textDebug("not found");
    return false;
}

std::string GameWrapper::getDeviceId()
{
    const std::string id = host_.extensions.getTovid();
    // Callers get a non-empty text even when the extension has no id to give.
    return id.empty() ? "Unknown" : id;
}

// Shows the in-game ad at a position given in the game's own coordinates, replacing the current
// one. When show3rdPartyWithInternal is set, a full-screen ad is requested first, subject to a
// minimum spacing.
void GameWrapper::onShowAd(double x, double y)
{
    if (host_.show3rdPartyWithInternal) {
        const double now = host_.env.platform.nowMs();
        // The time is stored only when a full-screen ad is requested, so calls refused in between
        // do not push the next one further away. A gap exactly equal to the spacing is still
        // refused.
        if (now - lastPairedAdMs_ > PAIRED_AD_SPACING) {
            showAdvertisement("synced with internall 300x250");
            lastPairedAdMs_ = now;
        } else {
            host_.textDebug("Ad already shown within the last 45 seconds.");
        }
    }
    // Runs before the maker is checked, so the old ad goes away even when no new one can be made.
    shutdownInGameAd();
    if (!host_.makers.inGameAd) {
        return;
    }
    inGameAd_ = host_.makers.inGameAd(*context_, host_.settings.applicationId());
    if (!inGameAd_) {
        return;
    }
    inGameAd_->setLog(log);
    // The game's position on the stage is added to the requested one, or 0 without a loader. With
    // x = 10.4 and the loader at 100, the ad is placed at 110.
    const double moduleX = gameLoader_ ? gameLoader_->x() : 0;
    const double moduleY = gameLoader_ ? gameLoader_->y() : 0;
    inGameAd_->loadAndShowAd(static_cast<int>(std::lround(x + moduleX)), static_cast<int>(std::lround(y + moduleY)));
}

void GameWrapper::shutdownInGameAd()
{
    // Harmless to repeat: with no ad held nothing happens. The ad is told to shut down before its
    // owner lets go of it.
    if (inGameAd_) {
        inGameAd_->shutdownAd();
        inGameAd_.reset();
    }
}

}  // namespace host
