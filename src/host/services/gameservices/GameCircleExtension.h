#pragma once
/// The app side of the Amazon GameCircle extension, as its provider uses it: creation with a list of feature
/// words (refused with an error when the extension does not take them), the ready and not-ready events with
/// their display text, all leaderboards, the achievements, whole-number scores and achievement progress.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/Object.h"
#include "runtime/extensions/ExtensionBridge.h"

namespace host {

class GameCircleExtension : public runtime::Object {
public:
    static constexpr std::string_view EXTENSION_ID = "com.amazon.gamecircle";
    static constexpr std::string_view SERVICE_READY = "SERVICE_READY";
    static constexpr std::string_view SERVICE_NOT_READY = "SERVICE_NOT_READY";

    explicit GameCircleExtension(runtime::ExtensionBridge& extensions) : context_(extensions.find(EXTENSION_ID)) {}

    /// Throws `runtime::ExtensionError` when the extension is missing or refuses the features. `heard` gets
    /// each event's code and display text.
    void create(const std::vector<std::string>& features,
                std::function<void(std::string_view code, std::string_view text)> heard);
    void showLeaderboards();
    void showAchievements();
    void submitScore(std::string_view leaderboardId, long long score);
    void updateAchievement(std::string_view achievementId, double percentComplete);

private:
    void call(std::string_view function, const runtime::ExtensionArgs& args = {});

    runtime::ExtensionContext context_;
};

}  // namespace host
