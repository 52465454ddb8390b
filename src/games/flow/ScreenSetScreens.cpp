/*
 * Makes the screen set and the promotion on first use and hands out the same two objects from then
 * on. The promotion is built upon the set, so asking for it first makes the set as well. Both
 * more-games screens come from that one promotion and differ only in the flag for returning to the
 * menu.
 */
#include "games/flow/ScreenSetScreens.h"

#include <stdexcept>

#include "games/core/Game.h"
#include "games/promotion/AdVerroConstants.h"
#include "runtime/net/Connectivity.h"

namespace games {

ScreenSet& ScreenSetScreens::set(Game& game)
{
    if (!set_) {
        set_ = std::make_unique<ScreenSet>(game, table_);
    } else if (&set_->game() != &game) {
        // One load, one game: the heroine and every screen already made belong to the first.
        throw std::logic_error("a game's screens serve the game of their own load only");
    }
    return *set_;
}

// The game's network is read only on the first call, because later calls return the stored
// promotion. With no network the services stay empty, and the promotion is made from the set
// alone.
GamePromotion& ScreenSetScreens::promotion(Game& game)
{
    if (promotion_) {
        return *promotion_;
    }
    std::optional<PromotionServices> services;
    if (const auto* network = game.network()) {
        // Without a server the monitor never asks, and stays offline: the packaged copy serves.
        const std::string probe = network->promotionServer.empty()
                                      ? std::string()
                                      : network->promotionServer + std::string(AdVerroConstants::CONFIGURATION_FILE);
        auto connectivity = runtime::make<runtime::Connectivity>(
            network->network, network->clock,
            runtime::ConnectivityOptions{.probeUrl = probe, .initially = runtime::Availability::Offline});
        // The log callback keeps a reference to the game, so the game must outlive whatever holds
        // these services.
        services.emplace(PromotionServices{.http = network->http,
                                           .images = network->images,
                                           .package = network->package,
                                           .connectivity = std::move(connectivity),
                                           .serverUrl = network->promotionServer,
                                           .appId = network->appId,
                                           .browser = network->browser,
                                           .log = [&game](std::string_view line) { game.log(line); }});
    }
    promotion_ = std::make_unique<GamePromotion>(set(game), std::move(services));
    return *promotion_;
}

runtime::Ref<BaseScene> ScreenSetScreens::moreGames(Game& game)
{
    return promotion(game).moreGames();
}

runtime::Ref<BaseScene> ScreenSetScreens::storyEndPromotion(Game& game)
{
    return promotion(game).moreGames(/*returnToMenu=*/true);
}

}  // namespace games
