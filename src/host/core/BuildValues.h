#pragma once
/// The names of the build's values in the descriptor: the addresses of the publisher's and the developer's
/// services, and the phrase that shows the picker's hidden device-id field. A service whose address is absent
/// or empty is offline.

#include <array>
#include <string_view>

namespace host::BuildValues {

inline constexpr std::string_view GAME_DATA_SERVER = "gameDataServer";
inline constexpr std::string_view COINS_SERVER = "coinsServer";
inline constexpr std::string_view DEVICE_OBJECT_SERVER = "deviceObjectServer";
inline constexpr std::string_view MORE_GAMES_SERVER = "moreGamesServer";
inline constexpr std::string_view SECOND_MORE_GAMES_SERVER = "secondMoreGamesServer";
inline constexpr std::string_view PUBLISHER_SITE = "publisherSite";
/// The developer's promotion server, which the games' promotion reads its list and pictures from.
inline constexpr std::string_view PROMOTION_SERVER = "promotionServer";
/// The outside install-attribution service, which is none of ours and so has no part in `SERVICE_ADDRESSES`.
inline constexpr std::string_view ATTRIBUTION_SERVER = "attributionServer";

/// Every service address, for the driver's one base address of all services.
inline constexpr std::array<std::string_view, 6> SERVICE_ADDRESSES = {
    GAME_DATA_SERVER, COINS_SERVER, DEVICE_OBJECT_SERVER, MORE_GAMES_SERVER, SECOND_MORE_GAMES_SERVER, PUBLISHER_SITE,
};

inline constexpr std::string_view HIDDEN_MODE_PHRASE = "hiddenModePhrase";

}  // namespace host::BuildValues
