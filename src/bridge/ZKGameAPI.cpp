/*
 * Turns a game's requests into two kinds of traffic over the shared BridgeClass. Commands go
 * through send, which adds the game's id and reads no answer; table calls go straight to apiCall
 * without the id, and some read the answer back as a flag or a text. It also keeps a list of the
 * listeners added through it, each with a closure that undoes it. Adding, removing and disposing
 * must change that list and the actual registrations together.
 */
#include "bridge/ZKGameAPI.h"

#include <stdexcept>

namespace bridge {

namespace {
constexpr std::string_view INVALID_STAT_TYPE = "Invalid stat type.  Valid types are ZKGameAPI.STAT_TYPE_MIN, "
                                               "ZKGameAPI.STAT_TYPE_MAX, ZKGameAPI.STAT_TYPE_REPLACE";
}  // namespace

// The bridge is kept by reference and the stage as a bare pointer; neither is owned here, so the
// bridge must outlive this object.
ZKGameAPI::ZKGameAPI(CreateKey, BridgeClass& bridge, runtime::Stage* stage, std::string gameId)
    : bridge_(bridge), stage_(stage), gameId_(std::move(gameId))
{
}

runtime::ListenerKey ZKGameAPI::addEventListener(std::string_view type, const runtime::Object* owner,
                                                 std::function<void(runtime::Event&)> callback)
{
    const runtime::ListenerKey key = listen(type, owner, std::move(callback));
    // The closure outlives this call, so it keeps its own copy of the type; the text behind the
    // view may not last. It also captures this, which ties the record to this instance.
    const std::string word(type);
    record(type, key, [this, word, key] { off(word, key); });
    return key;
}

void ZKGameAPI::removeEventListener(std::string_view type, const runtime::ListenerKey& key)
{
    off(type, key);
    // Dropping the record as well keeps disposeListeners from later taking off a listener that is
    // already gone.
    forget(type, key);
}

void ZKGameAPI::record(std::string_view type, runtime::ListenerKey identity, std::function<void()> remove)
{
    activeListeners_.emplace_back(std::string(type), identity, std::move(remove));
}

// Erases every record that matches both type and identity without running its closure, since the
// callers have already called off. The same handler recorded under another type stays.
void ZKGameAPI::forget(std::string_view type, const runtime::ListenerKey& identity)
{
    std::erase_if(activeListeners_, [&](const ListenerContainer& entry) { return entry.equals(type, identity); });
}

void ZKGameAPI::disposeListeners()
{
    // Taken off a copy, so that a record disposing of itself never disturbs the list being walked.
    auto records = std::move(activeListeners_);
    // Listeners recorded during the walk below start a fresh list and are not part of this
    // disposal.
    activeListeners_.clear();
    for (auto entry = records.rbegin(); entry != records.rend(); ++entry) {
        entry->dispose();
    }
}

// The id goes beside the arguments rather than among them, so a command's own first argument stays
// at index 0.
void ZKGameAPI::send(std::string_view word, const Args& args)
{
    bridge_.containerDispatch(word, gameId_, args);
}

void ZKGameAPI::log(std::string_view text)
{
    send(Commands::LOG, {text});
}

void ZKGameAPI::logProblem(std::string_view text)
{
    // Uses the same word as log; the second argument tells the two apart, and a plain log line has
    // none.
    send(Commands::LOG, {text, PROBLEM_LOG_LEVEL});
}

void ZKGameAPI::showMoreGames()
{
    send(Commands::REQUEST_SHOW_MORE_GAMES);
}

void ZKGameAPI::setFrameRate(double framesPerSecond)
{
    send(Commands::SET_FRAME_RATE, {framesPerSecond});
}

void ZKGameAPI::changeProfile()
{
    send(Commands::CHANGE_PROFILE);
}

void ZKGameAPI::openAppPurchasePage(std::string_view packageId)
{
    send(Commands::OPEN_APP_PURCHASE_PAGE, {packageId});
}

void ZKGameAPI::showAd(double x, double y)
{
    send(Commands::SHOW_AD, {x, y});
}

void ZKGameAPI::customCommand(std::string_view text)
{
    send(Commands::CUSTOM_COMMAND, {text});
}

void ZKGameAPI::showNextAd()
{
    send(Commands::SHOW_NEXT_AD);
}

void ZKGameAPI::removeAd()
{
    send(Commands::REMOVE_AD);
}

void ZKGameAPI::requestPause()
{
    send(Commands::REQUEST_PAUSE);
}

void ZKGameAPI::requestResume()
{
    send(Commands::REQUEST_RESUME);
}

void ZKGameAPI::setStageQuality(std::string_view quality)
{
    send(Commands::SET_STAGE_QUALITY, {quality});
}

void ZKGameAPI::requestQuit()
{
    send(Commands::REQUEST_QUIT);
}

void ZKGameAPI::submitStat(std::string_view name, int value, bool showLeaderboard, std::string_view type)
{
    // Checked before anything is sent, so a refused type throws with no command dispatched. The
    // match is exact, including letter case.
    if (type != StatTypes::MIN && type != StatTypes::MAX && type != StatTypes::REPLACE) {
        throw std::invalid_argument(std::string(INVALID_STAT_TYPE));
    }
    // The order is fixed by position: submitStat("coins", 30) with the defaults sends the text
    // coins, the number 30 as a double, true and StatTypes::MAX.
    send(Commands::RECEIVE_STAT, {name, value, showLeaderboard, type});
}

void ZKGameAPI::showLeaderboard(std::string_view leaderboardId)
{
    send(Commands::SHOW_LEADERBOARD, {leaderboardId});
}

bool ZKGameAPI::isPackageInstalled(std::string_view packageId)
{
    bridge_.trace(std::string("[ZKGameAPI] Checking if package is installed: ") + std::string(packageId));
    // An answer of any kind but Boolean reads as false, so an absent answer and a plain no look
    // alike; even the number 1 gives false.
    return bridge_.apiCall(Entries::IS_PACKAGE_INSTALLED, {packageId}).asBool().value_or(false);
}

bool ZKGameAPI::usingGameServices()
{
    return bridge_.apiCall(Entries::USING_GAME_SERVICES, {}).asBool().value_or(false);
}

std::optional<std::string> ZKGameAPI::getGameServicesName()
{
    // An answer that is not a text becomes nullopt, which callers can tell from an empty text.
    return bridge_.apiCall(Entries::GET_GAME_SERVICES_NAME, {}).asText();
}

void ZKGameAPI::displayScoreboard(std::string_view scoreboardId)
{
    bridge_.apiCall(Entries::DISPLAY_SCOREBOARD, {scoreboardId});
}

void ZKGameAPI::hideScoreboard()
{
    bridge_.apiCall(Entries::HIDE_SCOREBOARD, {});
}

void ZKGameAPI::submitScore(std::string_view scoreboardId, double score, std::string_view extra)
{
    bridge_.apiCall(Entries::SUBMIT_SCORE, {scoreboardId, score, extra});
}

void ZKGameAPI::grantAchievement(std::string_view achievementId)
{
    bridge_.apiCall(Entries::GRANT_ACHIEVEMENT, {achievementId});
}

void ZKGameAPI::showAchievements()
{
    bridge_.apiCall(Entries::SHOW_ACHIEVEMENTS, {});
}

bool ZKGameAPI::hasAchievement(std::string_view achievementId)
{
    return bridge_.apiCall(Entries::HAS_ACHIEVEMENT, {achievementId}).asBool().value_or(false);
}

void ZKGameAPI::initChartBoost(std::string_view appId, std::string_view appSignature)
{
    bridge_.apiCall(Entries::INIT_CHART_BOOST, {appId, appSignature});
}

void ZKGameAPI::chartBoostShowInterstitial(std::string_view location)
{
    bridge_.apiCall(Entries::CHART_BOOST_SHOW_INTERSTITIAL, {location});
}

void ZKGameAPI::chartBoostShowMoreApps()
{
    bridge_.apiCall(Entries::CHART_BOOST_SHOW_MORE_APPS, {});
}

void ZKGameAPI::show3rdPartyAd(std::string_view location, std::string_view extra)
{
    // Both arguments are sent even when the caller relies on the defaults, so the list has two
    // entries on every call.
    bridge_.apiCall(Entries::SHOW_ADVERTISEMENT, {location, extra});
}

std::optional<std::string> ZKGameAPI::getFilePath(std::string_view fileName)
{
    return bridge_.apiCall(Entries::GET_FILE_PATH, {fileName}).asText();
}

std::optional<std::string> ZKGameAPI::getConfigVariable(std::string_view name)
{
    return bridge_.apiCall(Entries::GET_CONFIG_VARIABLE, {name}).asText();
}

void ZKGameAPI::initPocketChange(std::string_view id)
{
    bridge_.apiCall(Entries::INIT_POCKET_CHANGE, {id});
}

void ZKGameAPI::showRewardScreen()
{
    bridge_.apiCall(Entries::SHOW_REWARD_SCREEN, {});
}

void ZKGameAPI::showShopScreen()
{
    bridge_.apiCall(Entries::SHOW_SHOP_SCREEN, {});
}

void ZKGameAPI::showMorePocketChangeGames()
{
    bridge_.apiCall(Entries::SHOW_MORE_POCKET_CHANGE_GAMES, {});
}

void ZKGameAPI::reportGameState(std::string_view gameState)
{
    bridge_.apiCall(Entries::REPORT_GAME_STATE, {gameState});
}

void ZKGameAPI::showRewardsOverlay(std::string_view first, std::string_view second)
{
    bridge_.apiCall(Entries::SHOW_REWARDS_OVERLAY, {first, second});
}

void ZKGameAPI::hideRewardsOverlay()
{
    bridge_.apiCall(Entries::HIDE_REWARDS_OVERLAY, {});
}

}  // namespace bridge
