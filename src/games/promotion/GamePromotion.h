#pragma once
/// The promotion of one load of a game: the screen its more-games buttons open, and the promotion model behind
/// Ashgrove's strip, made once for the load and kept so that a second opening builds from memory. Which screen a game
/// has is its module's data: a promotion layout that places a strip is the strip pop-up, one without is a screen of
/// fixed products, and a module without the layout has none.

#include <functional>
#include <optional>

#include "games/core/BaseScene.h"
#include "games/promotion/PromotionServices.h"

namespace games {

class AdVerro;
class ScreenSet;

class GamePromotion {
public:
    /// `screens` outlives it. Without `services` (a game run without the network) a strip has nothing to show
    /// from, and the strip pop-up is not offered.
    GamePromotion(ScreenSet& screens, std::optional<PromotionServices> services);
    ~GamePromotion();
    GamePromotion(const GamePromotion&) = delete;
    GamePromotion& operator=(const GamePromotion&) = delete;

    /// A new promotion screen for the opener to add to the game's root, or null when the game has none.
    /// `returnToMenu` makes the strip pop-up return to the menu when it closes (after the story's end);
    /// `afterClose` is what a screen of fixed products does once closed (Fernhollow's menu).
    runtime::Ref<BaseScene> moreGames(bool returnToMenu = false, std::function<void()> afterClose = {});

    /// Makes the strip's model now, when the game has a strip and the network to fill it: its connectivity monitor
    /// then has the whole menu's time to find the server before the first opening. Once only; a game without a
    /// strip makes nothing.
    void start();

    AdVerro* adVerro() const { return adVerro_.get(); }

private:
    bool hasLayout() const;
    bool placesStrip() const;

    ScreenSet& screens_;
    std::optional<PromotionServices> services_;
    runtime::Ref<AdVerro> adVerro_;
};

}  // namespace games
