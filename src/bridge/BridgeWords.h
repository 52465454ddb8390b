#pragma once
/// The words that cross between the host and a game: commands from the game, messages from the host, the names
/// of the host's call-table entries, game states and stat types. Both halves of the bridge use these and no
/// spelled-out copies.

#include <string_view>

namespace bridge {

inline constexpr std::string_view VERSION = "0.2";

/// What `platform` holds from `create` until the host writes the platform's name.
inline constexpr std::string_view PLATFORM_NOT_SET = "willBeSetAfterAPIReadyEvent";
/// The player name before the host writes one, and the one the host writes.
inline constexpr std::string_view PLAYER_NOT_SET = "NotSet";
inline constexpr std::string_view GUEST_PLAYER = "Guest";
/// The game id of the "zkLog" that reports a failed call-table call.
inline constexpr std::string_view FAILED_CALL_GAME_ID = "failed";
/// The level a "zkLog" may carry after its text: a line at this level tells of a failure the user should hear of.
inline constexpr int PROBLEM_LOG_LEVEL = 2;

namespace Commands {
inline constexpr std::string_view GAME_READY = "zkGameReady";
inline constexpr std::string_view LOG = "zkLog";
inline constexpr std::string_view RECEIVE_STAT = "zkReceiveStat";
inline constexpr std::string_view SHOW_LEADERBOARD = "zkShowLeaderBoard";
inline constexpr std::string_view CHANGE_PROFILE = "zkChangeProfile";
inline constexpr std::string_view OPEN_APP_PURCHASE_PAGE = "openAppPurchasePage";
inline constexpr std::string_view SHOW_AD = "zkShowAd";
inline constexpr std::string_view REMOVE_AD = "zkRemoveAd";
inline constexpr std::string_view SHOW_NEXT_AD = "zkShowNextAd";
inline constexpr std::string_view CUSTOM_COMMAND = "customCommand";
inline constexpr std::string_view REQUEST_PAUSE = "zkRequestPauseGame";
inline constexpr std::string_view REQUEST_RESUME = "zkRequestResumeGame";
inline constexpr std::string_view REQUEST_SHOW_MORE_GAMES = "zkRequestShowMoreGames";
inline constexpr std::string_view REQUEST_QUIT = "zkRequestQuitGame";
inline constexpr std::string_view SET_FRAME_RATE = "zkSetFrameRate";
inline constexpr std::string_view SET_STAGE_QUALITY = "zkSetStageQuality";
/// Accepted by the host, sent by no client.
inline constexpr std::string_view UNLOCK_ACHIEVEMENT = "zkUnlockAchievement";
inline constexpr std::string_view GET_INSTALLED_APPS = "zkGetInstalledApps";
}  // namespace Commands

/// Texts of "customCommand" that the host acts on.
namespace CustomCommands {
inline constexpr std::string_view SHOW_THIRD_PARTY_AD = "show3rdpartyad";
inline constexpr std::string_view INCREMENT_RATE_BOX = "incrementRateBox";
}  // namespace CustomCommands

namespace Messages {
inline constexpr std::string_view GAME_PAUSING = "zkwGamePausing";
inline constexpr std::string_view GAME_RESUMED = "zkwGameResumed";
inline constexpr std::string_view MORE_GAMES_SHOWING = "zkwMoreGamesShowing";
inline constexpr std::string_view MORE_GAMES_DISMISSED = "zkwMoreGamesDismissed";
inline constexpr std::string_view GAME_QUITTING = "zkwGameQuitting";
inline constexpr std::string_view USER_PRESSED_BACK_BUTTON = "zkUserPressedBackButton";
inline constexpr std::string_view SET_PLATFORM = "zkSetPlatform";
inline constexpr std::string_view PROFILE_CHANGED = "zkProfileChanged";
inline constexpr std::string_view REWARD_VIDEO_COMPLETE = "rewardVideoComplete";
inline constexpr std::string_view REWARD_VIDEO_FAIL = "rewardVideoFail";
inline constexpr std::string_view REWARD_VIDEO_DISMISSED = "rewardVideoDismissed";
inline constexpr std::string_view INTERSTITIAL_DISMISSED = "interstitialDismissed";
inline constexpr std::string_view INTERSTITIAL_FAILED = "interstitialFailed";
inline constexpr std::string_view SCORE_SUBMIT_SUCCESS = "zkScoreSubmitSuccess";
inline constexpr std::string_view SCORE_SUBMIT_FAILED = "zkScoreSubmitFailed";
}  // namespace Messages

namespace GameStates {
inline constexpr std::string_view MAIN_MENU = "main_menu";
inline constexpr std::string_view LEVEL_SELECT = "level_select";
inline constexpr std::string_view PLAYING = "playing";
inline constexpr std::string_view LEVEL_END = "level_end";
inline constexpr std::string_view GAME_END = "game_end";
/// Reported by the hub, not by games, while its more-games page is open.
inline constexpr std::string_view MORE_GAMES = "more_games";
}  // namespace GameStates

namespace StatTypes {
inline constexpr std::string_view MIN = "min";
inline constexpr std::string_view MAX = "max";
inline constexpr std::string_view REPLACE = "replace";
}  // namespace StatTypes

/// The names of the host's call-table entries, as the client calls them.
namespace Entries {
inline constexpr std::string_view IS_PACKAGE_INSTALLED = "isPackageInstalled";
inline constexpr std::string_view USING_GAME_SERVICES = "usingGameServices";
inline constexpr std::string_view GET_GAME_SERVICES_NAME = "getGameServicesName";
inline constexpr std::string_view DISPLAY_SCOREBOARD = "displayScoreboard";
inline constexpr std::string_view HIDE_SCOREBOARD = "hideScoreboard";
inline constexpr std::string_view SUBMIT_SCORE = "submitScore";
inline constexpr std::string_view GRANT_ACHIEVEMENT = "grantAchievement";
inline constexpr std::string_view SHOW_ACHIEVEMENTS = "showAchievements";
inline constexpr std::string_view HAS_ACHIEVEMENT = "hasAchievement";
inline constexpr std::string_view INIT_CHART_BOOST = "initChartBoost";
inline constexpr std::string_view CHART_BOOST_SHOW_INTERSTITIAL = "chartBoostShowInterstitial";
inline constexpr std::string_view CHART_BOOST_SHOW_MORE_APPS = "chartBoostShowMoreApps";
inline constexpr std::string_view SHOW_ADVERTISEMENT = "showAdvertisement";
inline constexpr std::string_view GET_FILE_PATH = "getFilePath";
inline constexpr std::string_view GET_CONFIG_VARIABLE = "getConfigVariable";
inline constexpr std::string_view INIT_POCKET_CHANGE = "initPocketChange";
inline constexpr std::string_view SHOW_REWARD_SCREEN = "showRewardScreen";
inline constexpr std::string_view SHOW_SHOP_SCREEN = "showShopScreen";
inline constexpr std::string_view SHOW_MORE_POCKET_CHANGE_GAMES = "showMorePocketChangeGames";
inline constexpr std::string_view REPORT_GAME_STATE = "reportGameState";
inline constexpr std::string_view COINS_INIT = "coinsInit";
inline constexpr std::string_view COINS_GET_LOGGED_IN = "coinsGetLoggedIn";
inline constexpr std::string_view COINS_GET_USERNAME = "coinsGetUsername";
inline constexpr std::string_view COINS_GRANT = "coinsGrant";
inline constexpr std::string_view COINS_SPEND = "coinsSpend";
inline constexpr std::string_view GAMEDATA_SUBSCRIBE_EMAIL = "gamedataSubscribeEmail";
inline constexpr std::string_view GAMEDATA_LOG_STAT = "gamedataLogStat";
inline constexpr std::string_view SCHEDULE_LOCAL_NOTIFICATION = "scheduleLocalNotification";
inline constexpr std::string_view GET_DEVICE_ID = "getDeviceId";
inline constexpr std::string_view SHARE_IMAGE = "shareImage";
inline constexpr std::string_view SHARE_TEXT = "shareText";
inline constexpr std::string_view LOG_EVENT = "logEvent";
inline constexpr std::string_view IS_REWARDED_VIDEO_AVAILABLE = "isRewardedVideoAvailable";
inline constexpr std::string_view IS_REWARDED_VIDEO_AVAILABLE_FILTERED = "isRewardedVideoAvailableFiltered";
inline constexpr std::string_view REQUEST_REWARDED_VIDEO = "requestRewardedVideo";
inline constexpr std::string_view REQUEST_REWARDED_VIDEO_FILTERED = "requestRewardedVideoFiltered";
inline constexpr std::string_view SUPPLY_REWARD_UI = "supplyRewardUI";
inline constexpr std::string_view CUSTOM_OPT_IN = "customOptIn";
inline constexpr std::string_view CUSTOM_OPT_IN_FILTERED = "customOptInFiltered";
inline constexpr std::string_view LISTEN_FOR_CURRENCY_EVENT = "listenForCurrencyEvent";
inline constexpr std::string_view SHOW_CURRENCY_OFFER = "showCurrencyOffer";
inline constexpr std::string_view CHANGE_MEDIABRIX_ZONE = "changeMediabrixZone";
/// Called by the client, offered by no host: such calls answer nothing.
inline constexpr std::string_view INSIGHTS_INIT = "insightsInit";
inline constexpr std::string_view INSIGHTS_LOAD_AB = "insightsLoadAB";
inline constexpr std::string_view INSIGHTS_EVENT = "insightsEvent";
inline constexpr std::string_view INSIGHTS_IS_AB_LOADED = "insightsIsABLoaded";
inline constexpr std::string_view INSIGHTS_GET_AB_VARIABLE = "insightsGetABVariable";
inline constexpr std::string_view SHOW_REWARDS_OVERLAY = "showRewardsOverlay";
inline constexpr std::string_view HIDE_REWARDS_OVERLAY = "hideRewardsOverlay";
}  // namespace Entries

}  // namespace bridge
