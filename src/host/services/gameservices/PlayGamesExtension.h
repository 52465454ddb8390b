#pragma once
/// The app side of the Google Play games extension, as its provider uses it: the support test, the service
/// object, sign-in, one leaderboard, the achievements, scores and unlocks, and the four events of sign-in and
/// scores. Without the extension the support test fails and nothing else is ever called; a call that fails
/// inside the extension throws `runtime::ExtensionError`.

#include <functional>
#include <string_view>

#include "runtime/events/Object.h"
#include "runtime/extensions/ExtensionBridge.h"

namespace host {

class PlayGamesExtension : public runtime::Object {
public:
    static constexpr std::string_view EXTENSION_ID = "com.google.playgames";

    static constexpr std::string_view SIGN_IN_SUCCEEDED = "SIGN_IN_SUCCEEDED";
    static constexpr std::string_view SIGN_IN_FAILED = "SIGN_IN_FAILED";
    static constexpr std::string_view SUBMIT_SCORE_SUCCEEDED = "SUBMIT_SCORE_SUCCEEDED";
    static constexpr std::string_view SUBMIT_SCORE_FAILED = "SUBMIT_SCORE_FAILED";

    explicit PlayGamesExtension(runtime::ExtensionBridge& extensions) : context_(extensions.find(EXTENSION_ID)) {}

    bool isSupported() const;
    /// Makes the service object and starts hearing its events, each handed to `heard` by its code.
    void create(std::function<void(std::string_view code)> heard);
    bool serviceMade() const { return created_; }
    void signIn();
    bool isSignedIn() const;
    void showLeaderboard(std::string_view leaderboardId);
    void showAchievements();
    void submitScore(std::string_view leaderboardId, double score);
    void unlockAchievement(std::string_view achievementId);

private:
    runtime::ExtensionContext context_;
    bool created_ = false;
};

}  // namespace host
