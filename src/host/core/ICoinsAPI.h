/*
 * Separates callers of the currency service from its implementation, so they can hold an ICoinsAPI
 * and run unchanged when no service is configured.
 */
#pragma once
/// The contract of the virtual-currency service, and its "none configured" form: never logged in, so grants,
/// spends and install grants do nothing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/Value.h"

namespace host {

class ICoinsAPI {
public:
    // Virtual so that an implementation can be destroyed through a pointer to this interface.
    virtual ~ICoinsAPI() = default;
    virtual void getCurrencySchemas() = 0;
    virtual void loginFromDevice(std::string_view deviceId, int gameId) = 0;
    /// Called with no argument after each successful login.
    virtual void setOnAuth(std::function<void()> onAuth) = 0;
    virtual bool loggedIn() const = 0;
    virtual std::string username() const = 0;
    virtual void grantAppInstall(std::string_view appId) = 0;
    // The outcome is reported through the two callbacks, as the method itself returns nothing.
    virtual void grantCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                               const bridge::Value& onSuccess, const bridge::Value& onFailed) = 0;
    virtual void spendCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                               const bridge::Value& onSuccess, const bridge::Value& onFailed) = 0;
};

// Stands in where callers expect an object, sparing them null checks.
class NoCoins : public ICoinsAPI {
public:
    void getCurrencySchemas() override {}
    void loginFromDevice(std::string_view, int) override {}
    // The callback is kept but not called, because loginFromDevice does nothing here and no login
    // ever succeeds.
    void setOnAuth(std::function<void()> onAuth) override { onAuth_ = std::move(onAuth); }
    // Constantly false, even after loginFromDevice, and username stays empty to match.
    bool loggedIn() const override { return false; }
    std::string username() const override { return {}; }
    void grantAppInstall(std::string_view) override {}
    // Neither onSuccess nor onFailed is called, here or in spendCurrency, so a caller must not
    // wait for one of them before going on.
    void grantCurrency(std::string_view, int, std::string_view, std::string_view, const bridge::Value&,
                       const bridge::Value&) override
    {
    }
    void spendCurrency(std::string_view, int, std::string_view, std::string_view, const bridge::Value&,
                       const bridge::Value&) override
    {
    }

private:
    std::function<void()> onAuth_;
};

}  // namespace host
