/*
 * Sends numbered statistics and e-mail subscriptions as queries built on one identity of game id,
 * device and context, which init sets and which logStat and subscribe require. In a hub app,
 * comboGameLoaded and unloadComboGame swap the game id between the app's own and the picked
 * game's, so statistics logged in between carry that game's id. The two ad calls need no init,
 * send queries without that identity and return the address they ask, while the replies go to the
 * callbacks.
 */
#include "host/services/ZKGameDataAPI.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace host {

namespace {

constexpr double MS_PER_SECOND = 1000;

bool isObject(const nlohmann::json& reply)
{
    return reply.is_object();
}

/// The ad services' replies are read by their callers, whatever their shape.
bool isJson(const nlohmann::json&)
{
    return true;
}

}  // namespace

// The client is given log before log_ moves from it, which depends on api_ being declared ahead of
// log_ in the class.
ZKGameDataAPI::ZKGameDataAPI(runtime::HttpClient& http, std::string baseUrl, WallClock wallClock, ServiceLog log)
    : api_(http, std::move(baseUrl), ApiClient::ErrorRule::ErrorMember, log), wallClock_(std::move(wallClock)),
      log_(std::move(log))
{
}

void ZKGameDataAPI::init(std::string_view gameId, std::string_view deviceId, std::string_view context, bool comboGame)
{
    gameId_ = gameId;
    mainGameId_ = gameId;
    deviceId_ = deviceId;
    context_ = context;
    comboGame_ = comboGame;
    initialized_ = true;
    log_.hideDeviceId(deviceId);
}

void ZKGameDataAPI::requireInit() const
{
    if (!initialized_) {
        throw std::logic_error(std::string(NOT_INITIALIZED));
    }
}

runtime::QueryPairs ZKGameDataAPI::identity() const
{
    return {{"game_id", gameId_}, {"device", deviceId_}, {"context", context_}};
}

void ZKGameDataAPI::logStat(int stat, std::string_view data, Reply onSuccess, Reply onError)
{
    requireInit();
    if (stat == ZKGameDataAPI::STAT_DEVICE_ID) {
        // The device identifier travels as this statistic's data; no log shows it whole from now on.
        log_.hideDeviceId(data);
    }
    auto query = identity();
    query.emplace_back("stat", std::to_string(stat));
    if (!data.empty()) {
        query.emplace_back("data", std::string(data));
    }
    api_.call("logStat", query, isObject, std::move(onSuccess), std::move(onError));
}

void ZKGameDataAPI::subscribe(std::string_view email, std::string_view name, Reply onSuccess, Reply onError)
{
    requireInit();
    log_.hideEmail(email);
    auto query = identity();
    query.emplace_back("email", std::string(email));
    if (!name.empty()) {
        query.emplace_back("name", std::string(name));
    }
    api_.call("subscribe", query, isObject, std::move(onSuccess), std::move(onError));
}

std::string ZKGameDataAPI::networkWeights(std::string_view platform, std::string_view orientation,
                                          std::string_view appId, std::string_view deviceId, Reply onSuccess,
                                          Reply onError)
{
    log_.hideDeviceId(deviceId);
    const runtime::QueryPairs query{{"c", std::string(platform)},
                                    {"o", std::string(orientation)},
                                    {"p", std::string(appId)},
                                    {"d", std::string(deviceId)}};
    api_.call("network", query, isJson, std::move(onSuccess), std::move(onError));
    return api_.address("network", query);
}

std::string ZKGameDataAPI::rewardedAdOrder(Reply onSuccess, Reply onError)
{
    api_.call("getRewardedAdOrder", {}, isJson, std::move(onSuccess), std::move(onError));
    return api_.address("getRewardedAdOrder", {});
}

// Does nothing outside the hub. Since comboGame_ turns true only in init, logStat cannot throw
// here for want of it.
void ZKGameDataAPI::comboGameLoaded(std::string_view gameId)
{
    if (!comboGame_) {
        return;
    }
    if (comboGameLoaded_) {
        log_.trace("[ZKGameDataAPI] Bad game switch, no unload called for previous combo game.");
    }
    // Sent before the switch, so it carries the id current until now.
    logStat(ZKGameDataAPI::STAT_COMBOGAME_LOAD, gameId);
    gameId_ = gameId;
    // Without a clock both ends read 0, and the game is reported as having run 0 seconds.
    comboGameStartedMs_ = wallClock_ ? wallClock_() : 0;
    comboGameLoaded_ = true;
}

// Restores the app's id before reporting, so the unload statistic carries the app's own id and
// names the ended game in its data: a game "g7" that ran 12999 ms is sent as "g7,12". The loaded
// flag is cleared too, so a second call sends nothing.
void ZKGameDataAPI::unloadComboGame()
{
    if (!comboGame_ || !comboGameLoaded_) {
        return;
    }
    const std::string unloaded = gameId_;
    gameId_ = mainGameId_;
    comboGameLoaded_ = false;
    const double ranMs = (wallClock_ ? wallClock_() : 0) - comboGameStartedMs_;
    // A clock set back during play gives a negative span, which counts as 0 seconds.
    const auto seconds = static_cast<long long>(std::floor(std::max(0.0, ranMs) / MS_PER_SECOND));
    logStat(ZKGameDataAPI::STAT_COMBOGAME_UNLOAD, fmt::format("{},{}", unloaded, seconds));
}

}  // namespace host
