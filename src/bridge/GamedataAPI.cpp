/*
 * Forwards subscriptions and statistics to the bridge as named calls; the immediate reply is
 * dropped, so a game learns the outcome only through its callbacks.
 */
#include "bridge/GamedataAPI.h"

#include "bridge/BridgeClass.h"
#include "bridge/BridgeWords.h"

namespace bridge {

void GamedataAPI::subscribe(std::string_view email, std::string_view name, Callable onSuccess, Callable onFailed)
{
    // Omitted callbacks still take their places, as null values.
    bridge_.apiCall(Entries::GAMEDATA_SUBSCRIBE_EMAIL, {email, name, std::move(onSuccess), std::move(onFailed)});
}

void GamedataAPI::logStat(int stat, std::string_view data, Callable onSuccess, Callable onFailed)
{
    bridge_.apiCall(Entries::GAMEDATA_LOG_STAT, {stat, data, std::move(onSuccess), std::move(onFailed)});
}

}  // namespace bridge
