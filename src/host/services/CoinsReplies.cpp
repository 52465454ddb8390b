/*
 * Tests parsed replies for the members and types the coins client relies on, and turns currency
 * ids into map keys. The list tests share `isListOf`, which sees to the array and object checks,
 * and the install grant is built from two of them. Members that are not named here are ignored.
 */
#include "host/services/CoinsReplies.h"

#include <algorithm>

namespace host::CoinsReplies {

namespace {

bool hasText(const nlohmann::json& object, const char* key)
{
    const auto member = object.find(key);
    return member != object.end() && member->is_string();
}

// Absent and null both pass; a number, say, fails.
bool hasOptionalText(const nlohmann::json& object, const char* key)
{
    const auto member = object.find(key);
    return member == object.end() || member->is_string() || member->is_null();
}

// An empty array passes. `check` runs only on entries that are objects, so it may look up members
// directly.
template <class Check> bool isListOf(const nlohmann::json& reply, Check check)
{
    return reply.is_array() && std::all_of(reply.begin(), reply.end(), [&check](const nlohmann::json& entry) {
               return entry.is_object() && check(entry);
           });
}

bool isCurrencyId(const nlohmann::json& id)
{
    // 7 and "7" pass, 2.5 does not.
    return id.is_string() || id.is_number_integer();
}

bool isAmount(const nlohmann::json& amount)
{
    return amount.is_number() || amount.is_string();
}

}  // namespace

bool isSignIn(const nlohmann::json& reply)
{
    return reply.is_object() && hasText(reply, "auth_hash") && hasText(reply, "username") &&
           hasText(reply, "device_id");
}

bool isBalanceList(const nlohmann::json& reply)
{
    return isListOf(reply, [](const nlohmann::json& entry) {
        // `contains` must come first: the const `[]` of nlohmann::json is undefined for a missing
        // key.
        return entry.contains("currency_id") && isCurrencyId(entry["currency_id"]) && entry.contains("amount") &&
               isAmount(entry["amount"]);
    });
}

bool isAppList(const nlohmann::json& reply)
{
    return isListOf(reply, [](const nlohmann::json& entry) { return hasText(entry, "app_id"); });
}

bool isInstallGrant(const nlohmann::json& reply)
{
    return reply.is_object() && reply.contains("apps") && isAppList(reply["apps"]) && reply.contains("balance") &&
           isBalanceList(reply["balance"]);
}

bool isSchemaList(const nlohmann::json& reply)
{
    return isListOf(reply, [](const nlohmann::json& entry) {
        return hasText(entry, "currency") && hasOptionalText(entry, "prefix") && hasOptionalText(entry, "suffix");
    });
}

bool isObject(const nlohmann::json& reply)
{
    return reply.is_object();
}

std::string currencyKey(const nlohmann::json& id)
{
    // The number 7 and the text "7" both give the key 7; dumping the text would have kept its
    // quotation marks.
    return id.is_string() ? id.get<std::string>() : id.dump();
}

}  // namespace host::CoinsReplies
