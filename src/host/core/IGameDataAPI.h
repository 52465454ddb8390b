#pragma once
/// The contract of the publisher's game-data service as the host calls it: numbered statistics, e-mail
/// subscription and the start and end of each game played in the multi-game hub. Replies go to the callbacks the
/// caller passed; the host's own calls await nothing.

#include <string>
#include <string_view>

#include "bridge/Value.h"

namespace host {

namespace Stats {
inline constexpr int APP_START = 1;
inline constexpr int MORE_GAMES_SHOWN = 3;
inline constexpr int HOUSE_AD_TAPPED = 5;
inline constexpr int LINK_OPENED = 6;
inline constexpr int STORE_PAGE_OPENED = 7;
inline constexpr int GAME_LOADED = 8;
inline constexpr int HOUSE_ADS_SHOWN = 9;
inline constexpr int COMBO_GAME_LOADED = 31;
inline constexpr int COMBO_GAME_ENDED = 32;
inline constexpr int DEVICE_ID = 36;
}  // namespace Stats

class IGameDataAPI {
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
