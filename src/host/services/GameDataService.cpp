/*
 * Passes each call straight to the client and keeps no state of its own; success and error
 * callbacks are wrapped separately, and each is moved into its wrapper.
 */
#include "host/services/GameDataService.h"

#include "host/services/BridgeReplies.h"

namespace host {

void GameDataService::logStat(int stat, std::string_view data, bridge::Callable onSuccess, bridge::Callable onError)
{
    client_.logStat(stat, data, replyTo(std::move(onSuccess)), replyTo(std::move(onError)));
}

void GameDataService::subscribe(std::string_view email, std::string_view name, bridge::Callable onSuccess,
                                bridge::Callable onError)
{
    client_.subscribe(email, name, replyTo(std::move(onSuccess)), replyTo(std::move(onError)));
}

}  // namespace host
