#pragma once
/// The app side of the rewards extension of Lootsie: starts it with a key, awards achievements and opens its web
/// view. It guards nothing: without the extension every call fails with an error.

#include <string_view>

#include "runtime/extensions/ExtensionBridge.h"

namespace host {

class LootsieExtension {
public:
    static constexpr std::string_view EXTENSION_ID = "com.ombra.LootsieExtension";

    explicit LootsieExtension(runtime::ExtensionBridge& extensions) : context_(extensions.find(EXTENSION_ID)) {}

    void init(std::string_view key) { call("initFunctionKey", {std::string(key)}); }
    void awardAchievement(std::string_view achievementId, std::string_view positionId = {})
    {
        call("showAchievementFunctionKey", {std::string(achievementId), std::string(positionId)});
    }
    void showWebView() { call("showWebViewFunctionKey", {}); }

private:
    void call(std::string_view function, const runtime::ExtensionArgs& args);

    runtime::ExtensionContext context_;
};

}  // namespace host
