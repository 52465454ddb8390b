#pragma once
/// What a game asks of the host that runs it: to hear which state the game is in, to show an advert, the more-games
/// page or a store page, to quit, and to take the game's log lines. The game's entry binds it to the bridge once
/// the host is ready; until then, and for a game run without a host, nothing is sent.

#include <string_view>

namespace games {

/// The states a game reports, for the host's adverts, overlays and services.
enum class GameState { MAIN_MENU, LEVEL_SELECT, PLAYING, LEVEL_END, GAME_END };

class HostLink {
public:
    virtual ~HostLink() = default;

    virtual void reportGameState(GameState state) = 0;
    virtual void show3rdPartyAd() = 0;
    virtual void showMoreGames() = 0;
    virtual void requestQuit() = 0;
    virtual void openAppPurchasePage(std::string_view packageId) = 0;
    virtual void log(std::string_view text) = 0;
    /// A log line that tells of a failure the player should hear of.
    virtual void logProblem(std::string_view text) = 0;
};

/// The host of a game that runs without one: it hears nothing.
class NoHost : public HostLink {
public:
    void reportGameState(GameState /*state*/) override {}
    void show3rdPartyAd() override {}
    void showMoreGames() override {}
    void requestQuit() override {}
    void openAppPurchasePage(std::string_view /*packageId*/) override {}
    void log(std::string_view /*text*/) override {}
    void logProblem(std::string_view /*text*/) override {}
};

}  // namespace games
