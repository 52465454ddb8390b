#pragma once
/// The client of the publisher's game-data service: numbered statistics and e-mail subscriptions, each carrying
/// the app's id (or, while a picked game of the hub runs, that game's), the device id and the platform's name;
/// and, in the hub, which game was loaded and how many seconds it ran.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/IGameDataAPI.h"
#include "host/services/ApiClient.h"

namespace host {

class ZKGameDataAPI : public GameDataStats {
public:
    using Reply = ApiClient::Reply;
    /// Milliseconds of wall-clock time, for the running time of a picked game.
    using WallClock = std::function<double()>;

    static constexpr std::string_view NOT_INITIALIZED = "GameData API not initialized";

    ZKGameDataAPI(runtime::HttpClient& http, std::string baseUrl, WallClock wallClock, ServiceLog log);

    void init(std::string_view gameId, std::string_view deviceId, std::string_view context, bool comboGame = false);

    /// Sends statistic `stat`, with `data` when it is not empty. Throws `std::logic_error` before `init`.
    void logStat(int stat, std::string_view data = {}, Reply onSuccess = {}, Reply onError = {});
    /// Subscribes `email`, with `name` when it is not empty. Throws `std::logic_error` before `init`.
    void subscribe(std::string_view email, std::string_view name = {}, Reply onSuccess = {}, Reply onError = {});

    /// Asks for the interstitial networks' weights of this platform, orientation, app and device; needs no `init`.
    /// Answers the address as it is sent.
    std::string networkWeights(std::string_view platform, std::string_view orientation, std::string_view appId,
                               std::string_view deviceId, Reply onSuccess, Reply onError);
    /// Asks for the order in which rewarded networks are tried; needs no `init`. Answers the address as sent.
    std::string rewardedAdOrder(Reply onSuccess, Reply onError);

    /// In the hub: a picked game is ready; its id is reported from now on.
    void comboGameLoaded(std::string_view gameId);
    /// In the hub: the picked game has ended; reports its running time and restores the app's own id.
    void unloadComboGame();

    /// The id that statistics carry now.
    const std::string& gameId() const { return gameId_; }
    /// The client's calls, for the base address and the calls still in flight.
    const ApiClient& api() const { return api_; }

private:
    void requireInit() const;
    runtime::QueryPairs identity() const;

    ApiClient api_;
    WallClock wallClock_;
    ServiceLog log_;
    std::string gameId_;
    std::string mainGameId_;
    std::string deviceId_;
    std::string context_;
    bool comboGame_ = false;
    bool initialized_ = false;
    bool comboGameLoaded_ = false;
    double comboGameStartedMs_ = 0;
};

}  // namespace host
