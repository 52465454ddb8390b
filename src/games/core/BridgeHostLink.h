#pragma once
/// The game's link to the host through its bridge instance. Commands go only once the host is ready, as the
/// bridge requires: before that (and for a game whose bridge is gone) nothing is sent.

#include <string_view>

#include "bridge/ZKGameAPI.h"
#include "games/core/HostLink.h"

namespace games {

class BridgeHostLink : public HostLink {
public:
    /// The bridge instance of this load, once the game has made it.
    void bind(runtime::Ref<bridge::ZKGameAPI> api) { api_ = std::move(api); }

    void reportGameState(GameState state) override;
    void show3rdPartyAd() override;
    void showMoreGames() override;
    void requestQuit() override;
    void openAppPurchasePage(std::string_view packageId) override;
    void log(std::string_view text) override;
    void logProblem(std::string_view text) override;

    /// The word that crosses the bridge for `state`.
    static std::string_view wordOf(GameState state);

private:
    /// The instance, when the host can be reached through it.
    bridge::ZKGameAPI* ready() const;

    runtime::Ref<bridge::ZKGameAPI> api_;
};

}  // namespace games
