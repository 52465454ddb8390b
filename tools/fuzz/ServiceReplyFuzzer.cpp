/// Feeds a reply of the game-data or the coins service through what the client does with it: the parse with its
/// depth limit, every shape check a call may make, and the carrying of an accepted reply to a game's callback.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/services/ApiClient.h"
#include "host/services/BridgeReplies.h"
#include "host/services/CoinsReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const nlohmann::json reply = host::parseReply(body, host::ApiClient::MAX_DEPTH);
    if (reply.is_discarded()) {
        return 0;
    }
    namespace shapes = host::CoinsReplies;
    (void)shapes::isSignIn(reply);
    (void)shapes::isAppList(reply);
    (void)shapes::isInstallGrant(reply);
    (void)shapes::isSchemaList(reply);
    (void)shapes::isObject(reply);
    if (shapes::isBalanceList(reply)) {
        for (const auto& entry : reply) {
            (void)shapes::currencyKey(entry.at("currency_id"));
        }
    }
    (void)host::toBridgeValue(reply);
    return 0;
}
