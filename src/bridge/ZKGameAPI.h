#pragma once
/// A game's bridge instance: where the game hears the bridge's events, and the operations by which it sends
/// commands to the host and calls the host's call table. Only `BridgeClass::create` makes one. Listeners added
/// through it are recorded, so that disposing of the bridge takes all of them off.

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/BridgeClass.h"
#include "bridge/BridgeWords.h"
#include "bridge/ListenerContainer.h"
#include "runtime/events/Object.h"

namespace bridge {

class ZKGameAPI : public runtime::Object {
public:
    /// Only the bridge class holds a key.
    class CreateKey {
        friend class BridgeClass;
        CreateKey() = default;
    };

    ZKGameAPI(CreateKey, BridgeClass& bridge, runtime::Stage* stage, std::string gameId);

    runtime::Stage* stage() const { return stage_; }
    const std::string& gameId() const { return gameId_; }
    BridgeClass& bridgeClass() const { return bridge_; }
    bool isContainerReady() const { return bridge_.isContainerReady(); }
    void gameReady() { bridge_.gameReady(); }

    /// Listens through the bridge; the listener is recorded for disposal. Adding it twice records it twice.
    template <class Owner, class E>
    void addEventListener(std::string_view type, Owner* owner, void (Owner::*handler)(E&));
    template <class Owner> void addEventListener(std::string_view type, Owner* owner, void (Owner::*handler)());
    /// Removes the listener and every record of it.
    template <class Owner, class E>
    void removeEventListener(std::string_view type, Owner* owner, void (Owner::*handler)(E&));
    template <class Owner> void removeEventListener(std::string_view type, Owner* owner, void (Owner::*handler)());
    /// A callable listener that lives as long as `owner`; the key removes it again.
    runtime::ListenerKey addEventListener(std::string_view type, const runtime::Object* owner,
                                          std::function<void(runtime::Event&)> callback);
    void removeEventListener(std::string_view type, const runtime::ListenerKey& key);
    std::size_t recordCount() const { return activeListeners_.size(); }

    /// Takes every recorded listener off, newest first, and drops the records.
    void disposeListeners();

    // Commands to the host.
    void log(std::string_view text);
    /// A log line that tells of a failure, which the host passes on to the user as well.
    void logProblem(std::string_view text);
    void showMoreGames();
    void setFrameRate(double framesPerSecond);
    void changeProfile();
    void openAppPurchasePage(std::string_view packageId);
    void showAd(double x, double y);
    void customCommand(std::string_view text);
    void showNextAd();
    void removeAd();
    void requestPause();
    void requestResume();
    void setStageQuality(std::string_view quality);
    void requestQuit();
    /// Throws for a stat type other than the three.
    void submitStat(std::string_view name, int value, bool showLeaderboard = true,
                    std::string_view type = StatTypes::MAX);
    void showLeaderboard(std::string_view leaderboardId);

    // Calls on the host's call table.
    bool isPackageInstalled(std::string_view packageId);
    bool usingGameServices();
    std::optional<std::string> getGameServicesName();
    void displayScoreboard(std::string_view scoreboardId);
    void hideScoreboard();
    void submitScore(std::string_view scoreboardId, double score, std::string_view extra);
    void grantAchievement(std::string_view achievementId);
    void showAchievements();
    bool hasAchievement(std::string_view achievementId);
    void initChartBoost(std::string_view appId, std::string_view appSignature);
    void chartBoostShowInterstitial(std::string_view location = {});
    void chartBoostShowMoreApps();
    void show3rdPartyAd(std::string_view location = {}, std::string_view extra = {});
    std::optional<std::string> getFilePath(std::string_view fileName);
    std::optional<std::string> getConfigVariable(std::string_view name);
    void initPocketChange(std::string_view id);
    void showRewardScreen();
    void showShopScreen();
    void showMorePocketChangeGames();
    void reportGameState(std::string_view gameState);
    void showRewardsOverlay(std::string_view first, std::string_view second);
    void hideRewardsOverlay();

private:
    template <class Handler> static runtime::ListenerKey identityOf(const void* owner, Handler handler);
    void record(std::string_view type, runtime::ListenerKey identity, std::function<void()> remove);
    void forget(std::string_view type, const runtime::ListenerKey& identity);
    void send(std::string_view word, const Args& args = {});

    BridgeClass& bridge_;
    runtime::Stage* stage_;
    std::string gameId_;
    std::vector<ListenerContainer> activeListeners_;
};

template <class Handler> runtime::ListenerKey ZKGameAPI::identityOf(const void* owner, Handler handler)
{
    static_assert(sizeof(Handler) <= sizeof(runtime::ListenerKey::handler));
    runtime::ListenerKey identity{owner, {}};
    std::memcpy(identity.handler.data(), &handler, sizeof(Handler));
    return identity;
}

template <class Owner, class E>
void ZKGameAPI::addEventListener(std::string_view type, Owner* owner, void (Owner::*handler)(E&))
{
    on(type, owner, handler);
    const std::string word(type);
    record(type, identityOf(owner, handler), [this, word, owner, handler] { off(word, owner, handler); });
}

template <class Owner> void ZKGameAPI::addEventListener(std::string_view type, Owner* owner, void (Owner::*handler)())
{
    on(type, owner, handler);
    const std::string word(type);
    record(type, identityOf(owner, handler), [this, word, owner, handler] { off(word, owner, handler); });
}

template <class Owner, class E>
void ZKGameAPI::removeEventListener(std::string_view type, Owner* owner, void (Owner::*handler)(E&))
{
    off(type, owner, handler);
    forget(type, identityOf(owner, handler));
}

template <class Owner>
void ZKGameAPI::removeEventListener(std::string_view type, Owner* owner, void (Owner::*handler)())
{
    off(type, owner, handler);
    forget(type, identityOf(owner, handler));
}

}  // namespace bridge
