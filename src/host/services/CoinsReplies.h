#pragma once
/// The shapes of the coins service's replies, checked whole before any of a reply is taken in, so that a reply
/// of the wrong shape changes nothing that the client keeps.

#include <nlohmann/json.hpp>

namespace host::CoinsReplies {

/// {"auth_hash": text, "username": text, "device_id": text, ...}
bool isSignIn(const nlohmann::json& reply);
/// [{"currency_id": text or number, "amount": number or text}, ...]
bool isBalanceList(const nlohmann::json& reply);
/// [{"app_id": text}, ...]
bool isAppList(const nlohmann::json& reply);
/// {"apps": app list, "balance": balance list}
bool isInstallGrant(const nlohmann::json& reply);
/// [{"currency": text, "prefix": text, "suffix": text}, ...]; prefix and suffix may be left out.
bool isSchemaList(const nlohmann::json& reply);
/// Any object: what a transfer answers is the caller's to read.
bool isObject(const nlohmann::json& reply);

/// A currency id as the balance is keyed: a text as it is, a number in decimal.
std::string currencyKey(const nlohmann::json& id);

}  // namespace host::CoinsReplies
