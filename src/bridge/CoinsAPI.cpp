/*
 * Turns typed currency calls into named calls through the bridge's `apiCall`, with arguments
 * matched by position and replies read strictly by type.
 */
#include "bridge/CoinsAPI.h"

#include "bridge/BridgeClass.h"
#include "bridge/BridgeWords.h"

namespace bridge {

void CoinsAPI::init(std::string_view appId, int gameId)
{
    bridge_.apiCall(Entries::COINS_INIT, {appId, gameId});
}

bool CoinsAPI::loggedIn() const
{
    // Only a bool reply counts: null, a number or a text reads as false.
    return bridge_.apiCall(Entries::COINS_GET_LOGGED_IN, {}).asBool().value_or(false);
}

std::optional<std::string> CoinsAPI::username() const
{
    return bridge_.apiCall(Entries::COINS_GET_USERNAME, {}).asText();
}

void CoinsAPI::grantCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                             Callable onSuccess, Callable onFailed)
{
    // The list keeps six places even without callbacks, because an empty `Callable` becomes a null
    // value.
    bridge_.apiCall(Entries::COINS_GRANT,
                    {currency, amount, reason, trigger, std::move(onSuccess), std::move(onFailed)});
}

void CoinsAPI::spendCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                             Callable onSuccess, Callable onFailed)
{
    bridge_.apiCall(Entries::COINS_SPEND,
                    {currency, amount, reason, trigger, std::move(onSuccess), std::move(onFailed)});
}

}  // namespace bridge
