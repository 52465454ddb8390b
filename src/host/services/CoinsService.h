#pragma once
/// The coins client as the games' call table reaches it: the host's contract over the client, with a game's
/// callbacks handed the replies as bridge values.

#include "host/core/ICoinsAPI.h"
#include "host/services/ZKCoinsAPI.h"

namespace host {

class CoinsService : public ICoinsAPI {
public:
    CoinsService(runtime::HttpClient& http, std::string baseUrl, ServiceLog log)
        : client_(http, std::move(baseUrl), std::move(log))
    {
    }

    void getCurrencySchemas() override { client_.getCurrencySchemas(); }
    void loginFromDevice(std::string_view deviceId, int gameId) override { client_.loginFromDevice(deviceId, gameId); }
    void setOnAuth(std::function<void()> onAuth) override;
    bool loggedIn() const override { return client_.loggedIn(); }
    std::string username() const override { return client_.username(); }
    void grantAppInstall(std::string_view appId) override { client_.grantAppInstall(appId); }
    void grantCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                       const bridge::Value& onSuccess, const bridge::Value& onFailed) override;
    void spendCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                       const bridge::Value& onSuccess, const bridge::Value& onFailed) override;

    const ZKCoinsAPI& client() const { return client_; }

private:
    ZKCoinsAPI client_;
};

}  // namespace host
