#pragma once
/// The client of the publisher's coins service, a currency account kept per device across the publisher's apps:
/// it signs the device in, keeps the balance of each currency and the publisher's apps the account has
/// installed, grants and spends currency, claims the reward for an app's install, and formats amounts with each
/// currency's prefix and suffix. A failed or malformed reply leaves everything the client holds as it was, and so
/// does a balance or app list that answers an older request than the one last applied: requests overlap, and the
/// account a later request saw is never older than the one an earlier request saw.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/services/ApiClient.h"

namespace host {

class ZKCoinsAPI {
public:
    using Reply = ApiClient::Reply;
    using Notice = std::function<void()>;

    struct CurrencySchema {
        std::string prefix;
        std::string suffix;
    };

    /// The game id that grants and spends carry; nothing sets another.
    static constexpr int GAME_ID = 1;

    ZKCoinsAPI(runtime::HttpClient& http, std::string baseUrl, ServiceLog log);

    void loginFromDevice(std::string_view deviceId, int gameId);
    void requestBalance();
    void grantCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                       Reply onSuccess = {}, Reply onFailure = {});
    void spendCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                       Reply onSuccess = {}, Reply onFailure = {});
    void getInstalledApps();
    /// Claims the install reward of `appId`, unless the account's app list already holds it (no list yet counts
    /// as an empty one).
    void grantAppInstall(std::string_view appId);
    void getCurrencySchemas();
    /// `amount` between the currency's prefix and suffix; unchanged for a currency without a schema.
    std::string formatCurrency(std::string_view currency, std::string_view amount) const;

    bool loggedIn() const { return loggedIn_; }
    const std::string& username() const { return username_; }
    const std::string& deviceId() const { return deviceId_; }
    const std::optional<std::vector<std::string>>& apps() const { return apps_; }
    /// Amounts by currency id, as the service wrote them.
    const std::map<std::string, nlohmann::json>& balance() const { return balance_; }
    const std::map<std::string, CurrencySchema>& currencies() const { return currencies_; }

    /// Called after each sign-in with its reply.
    Reply onAuth;
    Notice onBalanceChange;
    Notice onAppsChange;

    const ApiClient& api() const { return api_; }

private:
    void transfer(std::string_view call, std::string_view currency, int amount, std::string_view reason,
                  std::string_view trigger, Reply onSuccess, Reply onFailure);
    void signedIn(const nlohmann::json& reply);
    /// Numbers the requests whose replies carry a balance or an app list, in the order they are sent.
    using Ticket = unsigned long;
    Ticket nextTicket() { return ++lastTicket_; }
    void updateBalance(const nlohmann::json& entries, Ticket ticket);
    void updateApps(const nlohmann::json& entries, Ticket ticket);
    void updateSchemas(const nlohmann::json& entries);
    runtime::QueryPairs account() const;
    Reply defaultError() const;

    ApiClient api_;
    ServiceLog log_;
    bool loggedIn_ = false;
    std::string auth_;
    std::string username_;
    std::string deviceId_;
    nlohmann::json userObject_;
    std::optional<std::vector<std::string>> apps_;
    std::map<std::string, nlohmann::json> balance_;
    std::map<std::string, CurrencySchema> currencies_;
    Ticket lastTicket_ = 0;
    Ticket balanceTicket_ = 0;  // of the request whose balance was last applied
    Ticket appsTicket_ = 0;     // of the request whose app list was last applied
};

}  // namespace host
