/*
 * Connects the game's scoreboard and achievement calls to Google Play games, translating ids
 * through the settings on the way. Initialisation tests for support, creates the service object
 * and only then signs in; the events that follow arrive in one handler, which switches the
 * provider on or off and passes score results to the game. Requests check that state before they
 * reach the extension. One that cannot be served is dropped and not queued.
 */
#include "host/services/gameservices/GooglePlayGameService.h"

#include <fmt/format.h>

namespace host {

namespace {
// For log lines only: an id without an entry prints as "null", while the callers test the optional
// itself before using it.
std::string shown(const std::optional<std::string>& id)
{
    return id.value_or("null");
}
}  // namespace

runtime::Ref<GooglePlayGameService> GooglePlayGameService::make(const ALSettings& settings,
                                                                runtime::ExtensionBridge& extensions, ServiceLog log,
                                                                std::function<void(std::string_view)> notifyGame)
{
    auto service = runtime::make<GooglePlayGameService>(settings, extensions, std::move(log), std::move(notifyGame));
    // Initialisation is a separate step after construction, so the object is already complete and
    // held by its `Ref` when the extension gets a callback to it.
    service->initialize();
    return service;
}

GooglePlayGameService::GooglePlayGameService(const ALSettings& settings, runtime::ExtensionBridge& extensions,
                                             ServiceLog log, std::function<void(std::string_view)> notifyGame)
    : settings_(settings), extension_(extensions), log_(std::move(log)), notifyGame_(std::move(notifyGame))
{
    log_.debug("Creating GooglePlay Game Service");
}

void GooglePlayGameService::initialize()
{
    // `receiveGameState` calls this again at every main menu; the flag keeps that from creating a
    // second service object or repeating the sign-in.
    if (initialized_) {
        return;
    }
    // Set first, so that an unsupported device is never tried again.
    initialized_ = true;
    if (!extension_.isSupported()) {
        log_.debug("GooglePlay Service Not Supported");
        return;
    }
    log_.debug("Initializing Google Game Service");
    extension_.create([this](std::string_view code) { heard(code); });
    log_.debug("Done");
    // Set before signing in, so that a failure heard while `signIn` runs can clear it and is not
    // overwritten afterwards.
    supported_ = true;
    extension_.signIn();
}

void GooglePlayGameService::heard(std::string_view code)
{
    if (code == PlayGamesExtension::SIGN_IN_SUCCEEDED) {
        log_.debug("player signed in – ready to use google games services!");
        // A sign-in that succeeds after a failed one brings scores and achievements back.
        supported_ = true;
    } else if (code == PlayGamesExtension::SIGN_IN_FAILED) {
        log_.debug("something went wrong signing into GooglePlay Services.");
        supported_ = false;
    } else if (code == PlayGamesExtension::SUBMIT_SCORE_SUCCEEDED) {
        log_.debug("GooglePlayGameServices::onScoreSuccess");
        // The callback may be empty, and calling an empty `std::function` throws.
        if (notifyGame_) {
            notifyGame_(SCORE_SUCCESS);
        }
    } else if (code == PlayGamesExtension::SUBMIT_SCORE_FAILED) {
        log_.debug("GooglePlayGameServices::onScoreFailed");
        if (notifyGame_) {
            notifyGame_(SCORE_FAILED);
        }
    }
}

std::optional<std::string> GooglePlayGameService::mapped(std::string_view id) const
{
    // Scoreboards and achievements share this one table, so an id used for both maps to the same
    // service id.
    return settings_.getSubSetting(SETTING, id);
}

void GooglePlayGameService::receiveGameState(std::string_view state)
{
    if (state == "main_menu") {
        initialize();
    }
}

void GooglePlayGameService::displayScoreboard(std::string_view id)
{
    log_.debug("Showing Leaderboard:" + std::string(id));
    // Must come before the sign-in test: on an unsupported device no service object was made, and
    // `isSignedIn` would still go to the extension.
    if (!extension_.serviceMade()) {
        return;
    }
    if (!extension_.isSignedIn()) {
        // Nothing is shown now: the game asks again once the player is signed in.
        extension_.signIn();
        return;
    }
    // Can differ from the sign-in answer above, since the flag follows the last sign-in event
    // heard.
    if (!supported_) {
        log_.debug("DisplayScoreboard, but GooglePlay service is not supported");
        return;
    }
    const auto leaderboard = mapped(id);
    log_.debug(fmt::format("Showing leaderboardId of:{} which maps to:{} on google.", id, shown(leaderboard)));
    if (leaderboard) {
        extension_.showLeaderboard(*leaderboard);
    }
}

void GooglePlayGameService::submitScore(std::string_view id, double score, std::string_view)
{
    // Looked up before the checks so that the log shows the score and its mapping even when the
    // score is then dropped.
    const auto leaderboard = mapped(id);
    log_.debug(
        fmt::format("Score of:{} leaderboardId of:{} which maps to:{} on google.", score, id, shown(leaderboard)));
    if (!extension_.serviceMade()) {
        return;
    }
    if (!extension_.isSignedIn()) {
        log_.debug("Submit Score, but GooglePlay service not signed in");
        // Starts a sign-in for later attempts; this score is not kept and is lost unless the game
        // submits it again.
        extension_.signIn();
        return;
    }
    if (!supported_) {
        log_.debug("Submit Score, but GooglePlay service is not supported");
        return;
    }
    if (!leaderboard) {
        return;
    }
    extension_.submitScore(*leaderboard, score);
    log_.debug("GooglePlayGameServices:  Score submitted");
}

void GooglePlayGameService::displayAchievements()
{
    // This flag is enough to show that the service object exists, because it turns true only after
    // `create` has returned or a sign-in event has come from it. Unlike the scoreboard calls, this
    // one starts no sign-in.
    if (!supported_) {
        log_.debug("DisplayAchievements, but GooglePlay service is not supported");
        return;
    }
    extension_.showAchievements();
}

void GooglePlayGameService::grantAchievement(std::string_view id)
{
    if (!supported_) {
        log_.debug("Grant Achievement, but GooglePlay service is not supported");
        return;
    }
    const auto achievement = mapped(id);
    log_.debug(fmt::format("AchievementId of:{} which maps to:{} on google.", id, shown(achievement)));
    // Without a mapping nothing is sent, and the log line above is the only trace of the request.
    if (achievement) {
        extension_.unlockAchievement(*achievement);
    }
}

}  // namespace host
