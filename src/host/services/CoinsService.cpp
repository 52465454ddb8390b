/*
 * Adapts callbacks between the games' side and the coins client: `setOnAuth` drops the reply its
 * handler has no use for, and granting and spending pass their bridge callbacks through `replyTo`.
 */
#include "host/services/CoinsService.h"

#include "host/services/BridgeReplies.h"

namespace host {

void CoinsService::setOnAuth(std::function<void()> onAuth)
{
    // Wrapping an empty function would give a handler that looks set and throws
    // std::bad_function_call when called.
    if (!onAuth) {
        client_.onAuth = nullptr;
        return;
    }
    client_.onAuth = [onAuth = std::move(onAuth)](const nlohmann::json&) { onAuth(); };
}

void CoinsService::grantCurrency(std::string_view currency, int amount, std::string_view reason,
                                 std::string_view trigger, const bridge::Value& onSuccess,
                                 const bridge::Value& onFailed)
{
    client_.grantCurrency(currency, amount, reason, trigger, replyTo(onSuccess), replyTo(onFailed));
}

void CoinsService::spendCurrency(std::string_view currency, int amount, std::string_view reason,
                                 std::string_view trigger, const bridge::Value& onSuccess,
                                 const bridge::Value& onFailed)
{
    client_.spendCurrency(currency, amount, reason, trigger, replyTo(onSuccess), replyTo(onFailed));
}

}  // namespace host
