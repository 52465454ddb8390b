#include "host/services/ZKCoinsAPI.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/services/CoinsReplies.h"

namespace host {

namespace {

std::string errorText(const nlohmann::json& details)
{
    const auto error = details.find("error");
    if (error == details.end()) {
        return details.dump();
    }
    return error->is_string() ? error->get<std::string>() : error->dump();
}

std::string textOf(const nlohmann::json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

ZKCoinsAPI::ZKCoinsAPI(runtime::HttpClient& http, std::string baseUrl, ServiceLog log)
    : api_(http, std::move(baseUrl), ApiClient::ErrorRule::ErrorValue, log), log_(std::move(log))
{
    // The token opens the account: it never reaches a log.
    api_.hideInTrace("auth");
}

ApiClient::Reply ZKCoinsAPI::defaultError() const
{
    return [log = log_](const nlohmann::json& details) { log.trace("[APICall] Error " + errorText(details)); };
}

runtime::QueryPairs ZKCoinsAPI::account() const
{
    return {{"device", deviceId_}, {"auth", auth_}};
}

void ZKCoinsAPI::loginFromDevice(std::string_view deviceId, int /*gameId*/)
{
    log_.hideDeviceId(deviceId);
    api_.call(
        "loginFromDevice", {{"device", std::string(deviceId)}}, CoinsReplies::isSignIn,
        [this](const nlohmann::json& reply) { signedIn(reply); }, defaultError());
}

void ZKCoinsAPI::signedIn(const nlohmann::json& reply)
{
    loggedIn_ = true;
    auth_ = reply["auth_hash"].get<std::string>();
    username_ = reply["username"].get<std::string>();
    deviceId_ = reply["device_id"].get<std::string>();
    log_.hideSecret(auth_);
    log_.hideDeviceId(deviceId_);
    if (onAuth) {
        onAuth(reply);
    }
    requestBalance();
    getInstalledApps();
}

void ZKCoinsAPI::requestBalance()
{
    if (!loggedIn_) {
        return;
    }
    api_.call(
        "balance", account(), CoinsReplies::isBalanceList,
        [this, ticket = nextTicket()](const nlohmann::json& reply) { updateBalance(reply, ticket); }, defaultError());
}

void ZKCoinsAPI::grantCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                               Reply onSuccess, Reply onFailure)
{
    transfer("grantCurrency", currency, amount, reason, trigger, std::move(onSuccess), std::move(onFailure));
}

void ZKCoinsAPI::spendCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                               Reply onSuccess, Reply onFailure)
{
    transfer("spendCurrency", currency, amount, reason, trigger, std::move(onSuccess), std::move(onFailure));
}

void ZKCoinsAPI::transfer(std::string_view call, std::string_view currency, int amount, std::string_view reason,
                          std::string_view trigger, Reply onSuccess, Reply onFailure)
{
    if (!loggedIn_) {
        return;
    }
    auto query = account();
    query.emplace_back("currency", std::string(currency));
    query.emplace_back("amount", std::to_string(amount));
    query.emplace_back("reason", std::string(reason));
    query.emplace_back("trigger", std::string(trigger));
    query.emplace_back("game_id", std::to_string(GAME_ID));
    // The balance is asked for again after every answer, before the caller hears of it.
    api_.call(
        call, query, CoinsReplies::isObject,
        [this, onSuccess = std::move(onSuccess)](const nlohmann::json& reply) {
            log_.trace("Succesful Transfer");
            requestBalance();
            if (onSuccess) {
                onSuccess(reply);
            }
        },
        [this, onFailure = std::move(onFailure)](const nlohmann::json& details) {
            log_.trace("Transfer Error " + errorText(details));
            requestBalance();
            if (onFailure) {
                onFailure(details);
            }
        });
}

void ZKCoinsAPI::getInstalledApps()
{
    if (!loggedIn_) {
        return;
    }
    api_.call(
        "getInstalledApps", account(), CoinsReplies::isAppList,
        [this, ticket = nextTicket()](const nlohmann::json& reply) { updateApps(reply, ticket); },
        [log = log_](const nlohmann::json& details) { log.trace("AppsListError: " + errorText(details)); });
}

void ZKCoinsAPI::grantAppInstall(std::string_view appId)
{
    if (!loggedIn_) {
        return;
    }
    if (apps_ && std::find(apps_->begin(), apps_->end(), appId) != apps_->end()) {
        return;
    }
    auto query = account();
    query.emplace_back("app_id", std::string(appId));
    query.emplace_back("game_id", std::to_string(GAME_ID));
    api_.call(
        "grantAppInstall", query, CoinsReplies::isInstallGrant,
        [this, ticket = nextTicket()](const nlohmann::json& reply) {
            log_.trace("App install! " + reply.dump());
            updateApps(reply["apps"], ticket);
            updateBalance(reply["balance"], ticket);
        },
        defaultError());
}

void ZKCoinsAPI::getCurrencySchemas()
{
    api_.call(
        "getCurrencySchemas", {}, CoinsReplies::isSchemaList,
        [this](const nlohmann::json& reply) { updateSchemas(reply); }, defaultError());
}

std::string ZKCoinsAPI::formatCurrency(std::string_view currency, std::string_view amount) const
{
    const auto schema = currencies_.find(std::string(currency));
    if (schema == currencies_.end()) {
        return std::string(amount);
    }
    return schema->second.prefix + std::string(amount) + schema->second.suffix;
}

void ZKCoinsAPI::updateBalance(const nlohmann::json& entries, Ticket ticket)
{
    if (ticket < balanceTicket_) {
        log_.trace("Stale balance dropped");
        return;
    }
    balanceTicket_ = ticket;
    for (const auto& entry : entries) {
        const std::string id = CoinsReplies::currencyKey(entry["currency_id"]);
        balance_[id] = entry["amount"];
        log_.trace(fmt::format("{} : {}", id, textOf(entry["amount"])));
    }
    if (onBalanceChange) {
        onBalanceChange();
    }
}

void ZKCoinsAPI::updateApps(const nlohmann::json& entries, Ticket ticket)
{
    if (ticket < appsTicket_) {
        log_.trace("Stale app list dropped");
        return;
    }
    appsTicket_ = ticket;
    std::vector<std::string> ids;
    for (const auto& entry : entries) {
        ids.push_back(entry["app_id"].get<std::string>());
    }
    apps_ = std::move(ids);
    if (onAppsChange) {
        onAppsChange();
    }
}

void ZKCoinsAPI::updateSchemas(const nlohmann::json& entries)
{
    currencies_.clear();
    for (const auto& entry : entries) {
        const auto text = [&entry](const char* key) {
            const auto member = entry.find(key);
            return member != entry.end() && member->is_string() ? member->get<std::string>() : std::string{};
        };
        currencies_[entry["currency"].get<std::string>()] = {text("prefix"), text("suffix")};
    }
}

}  // namespace host
