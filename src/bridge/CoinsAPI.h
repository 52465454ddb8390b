#pragma once
/// The virtual-currency sub-API of the bridge. Its two properties ask the host anew on every read.

#include <optional>
#include <string>
#include <string_view>

#include "bridge/Value.h"

namespace bridge {

class BridgeClass;

class CoinsAPI {
public:
    explicit CoinsAPI(BridgeClass& bridge) : bridge_(bridge) {}

    void init(std::string_view appId, int gameId);
    bool loggedIn() const;
    std::optional<std::string> username() const;
    void grantCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                       Callable onSuccess = {}, Callable onFailed = {});
    void spendCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                       Callable onSuccess = {}, Callable onFailed = {});

private:
    BridgeClass& bridge_;
};

}  // namespace bridge
