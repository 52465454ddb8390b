#pragma once
/// The analytics sub-API of the bridge. No host offers its entries, so its questions answer false and nothing;
/// it stays so that a game written against it still runs.

#include <optional>
#include <string>
#include <string_view>

namespace bridge {

class BridgeClass;

class InsightsAPI {
public:
    explicit InsightsAPI(BridgeClass& bridge) : bridge_(bridge) {}

    void init(std::string_view first, std::string_view second);
    void loadAB(std::string_view test);
    void recordEvent(std::string_view event);
    bool isABLoaded(std::string_view test);
    std::optional<std::string> getABVariable(std::string_view test, std::string_view variable,
                                             std::string_view fallback = {});

private:
    BridgeClass& bridge_;
};

}  // namespace bridge
