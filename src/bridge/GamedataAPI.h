#pragma once
/// The game-data sub-API of the bridge: e-mail subscription and numbered statistics, answered through the
/// callbacks the game passes.

#include <string_view>

#include "bridge/Value.h"

namespace bridge {

class BridgeClass;

class GamedataAPI {
public:
    explicit GamedataAPI(BridgeClass& bridge) : bridge_(bridge) {}

    void subscribe(std::string_view email, std::string_view name = {}, Callable onSuccess = {}, Callable onFailed = {});
    void logStat(int stat, std::string_view data = {}, Callable onSuccess = {}, Callable onFailed = {});

private:
    BridgeClass& bridge_;
};

}  // namespace bridge
