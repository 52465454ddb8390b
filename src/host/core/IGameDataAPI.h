#pragma once
/// The contract of the publisher's game-data service as the host calls it: numbered statistics, e-mail
/// subscription and the start and end of each game played in the multi-game hub. Replies go to the callbacks the
/// caller passed; the host's own calls await nothing.

#include <string>
#include <string_view>

#include "bridge/Value.h"

namespace host {

/// The numbered statistics of the game-data service, as both its contract and its client name them.
struct GameDataStats {
    static constexpr int STAT_APP_STARTED = 1;
    /// Never sent.
    static constexpr int STAT_APP_ERROR = 2;
    static constexpr int STAT_MOREGAMES_OPEN = 3;
    /// Never sent.
    static constexpr int STAT_MOREGAMES_FOLLOW_LINK = 4;
    static constexpr int STAT_ADVERT_FOLLOW = 5;
    static constexpr int STAT_HANDLE_URL = 6;
    static constexpr int STAT_OPEN_APP_PURCHASE_PAGE = 7;
    static constexpr int STAT_GAME_PLAY = 8;
    static constexpr int STAT_ADVERT_VIEW = 9;
    static constexpr int STAT_COMBOGAME_LOAD = 31;
    static constexpr int STAT_COMBOGAME_UNLOAD = 32;
    static constexpr int STAT_DEVICE_ID = 36;
};

class IGameDataAPI : public GameDataStats {
public:
    virtual ~IGameDataAPI() = default;

    virtual void init(std::string_view gameId, std::string_view deviceId, std::string_view context, bool comboGame) = 0;
    /// Throws before `init`.
    virtual void logStat(int stat, std::string_view data = {}, bridge::Callable onSuccess = {},
                         bridge::Callable onError = {}) = 0;
    virtual void subscribe(std::string_view email, std::string_view name = {}, bridge::Callable onSuccess = {},
                           bridge::Callable onError = {}) = 0;
    /// In multi-game mode: a picked game is ready.
    virtual void comboGameLoaded(std::string_view gameId) = 0;
    /// In multi-game mode: the game recorded as loaded has ended; a second call does nothing.
    virtual void unloadComboGame() = 0;
};

}  // namespace host
