#pragma once
/// The game-data client as the host and the games' call table reach it: the host's contract over the client,
/// with a game's callbacks handed the replies as bridge values.

#include "host/core/IGameDataAPI.h"
#include "host/services/ZKGameDataAPI.h"

namespace host {

class GameDataService : public IGameDataAPI {
public:
    GameDataService(runtime::HttpClient& http, std::string baseUrl, ZKGameDataAPI::WallClock wallClock, ServiceLog log)
        : client_(http, std::move(baseUrl), std::move(wallClock), std::move(log))
    {
    }

    void init(std::string_view gameId, std::string_view deviceId, std::string_view context, bool comboGame) override
    {
        client_.init(gameId, deviceId, context, comboGame);
    }
    void logStat(int stat, std::string_view data, bridge::Callable onSuccess, bridge::Callable onError) override;
    void subscribe(std::string_view email, std::string_view name, bridge::Callable onSuccess,
                   bridge::Callable onError) override;
    void comboGameLoaded(std::string_view gameId) override { client_.comboGameLoaded(gameId); }
    void unloadComboGame() override { client_.unloadComboGame(); }

    const ZKGameDataAPI& client() const { return client_; }

private:
    ZKGameDataAPI client_;
};

}  // namespace host
