/*
 * Decides which promotion screen a game can open and makes the strip's model at most once.
 * hasLayout() tests that the module has the layout, placesStrip() searches it for a strip entry,
 * and both start() and moreGames() ask in that order. The model in adVerro_ is shared: start()
 * fills it and strip pop-ups borrow it.
 */
#include "games/promotion/GamePromotion.h"

#include <algorithm>

#include "games/core/Game.h"
#include "games/promotion/AdVerro.h"
#include "games/promotion/AdvertisementScreen.h"
#include "games/promotion/ProductsScreen.h"
#include "games/screens/ScreenSet.h"
#include "runtime/modules/ModuleFile.h"

namespace games {

GamePromotion::GamePromotion(ScreenSet& screens, std::optional<PromotionServices> services)
    : screens_(screens), services_(std::move(services))
{
}

GamePromotion::~GamePromotion() = default;

bool GamePromotion::placesStrip() const
{
    // Kept while it is searched: the list owns its entries.
    const AssetList layout = screens_.layout(ProductsScreen::LAYOUT);
    const auto& entries = layout.entries();
    return std::any_of(entries.begin(), entries.end(),
                       [](const auto& asset) { return asset.type == AdvertisementScreen::STRIP_ASSET; });
}

bool GamePromotion::hasLayout() const
{
    const std::string path =
        std::string(ScreenSet::LAYOUTS) + std::string(ProductsScreen::LAYOUT) + std::string(".xml");
    return screens_.game().module().contains(path);
}

void GamePromotion::start()
{
    if (!adVerro_ && services_ && hasLayout() && placesStrip()) {
        adVerro_ = runtime::make<AdVerro>(*services_);
    }
}

runtime::Ref<BaseScene> GamePromotion::moreGames(bool returnToMenu, std::function<void()> afterClose)
{
    if (!hasLayout()) {
        return nullptr;
    }
    if (!placesStrip()) {
        return runtime::make<ProductsScreen>(screens_, ProductsScreen::LAYOUT, std::move(afterClose));
    }
    if (!services_) {
        return nullptr;
    }
    // The tests above are the ones start() makes, so adVerro_ is set after this call, whether made
    // now or earlier, and can be dereferenced below.
    start();
    return runtime::make<AdvertisementScreen>(screens_, *adVerro_, returnToMenu);
}

}  // namespace games
