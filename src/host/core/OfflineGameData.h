#pragma once
/// The game-data service of a build that has no address for it: every request fails at once, on a later turn
/// of the loop, and the host carries on as if the server were unreachable. The combined-game record is kept all
/// the same, so that a game's start and end pair up whether or not they reach a server.

#include <functional>
#include <optional>
#include <string>

#include "host/core/IGameDataAPI.h"

namespace host {

class OfflineGameData : public IGameDataAPI {
public:
    /// Runs a callback on a later turn of the loop.
    using Defer = std::function<void(std::function<void()>)>;
    static constexpr std::string_view NOT_INITIALIZED = "GameData API not initialized";
    static constexpr std::string_view OFFLINE = "offline: no address for the game-data service";

    explicit OfflineGameData(Defer defer) : defer_(std::move(defer)) {}

    void init(std::string_view gameId, std::string_view deviceId, std::string_view context, bool comboGame) override;
    void logStat(int stat, std::string_view data, bridge::Callable onSuccess, bridge::Callable onError) override;
    void subscribe(std::string_view email, std::string_view name, bridge::Callable onSuccess,
                   bridge::Callable onError) override;
    void comboGameLoaded(std::string_view gameId) override;
    void unloadComboGame() override;

private:
    void fail(bridge::Callable onError);

    Defer defer_;
    bool ready_ = false;
    bool combo_ = false;
    std::string gameId_;
    std::optional<std::string> loadedGame_;
};

}  // namespace host
