#pragma once
/// The base of the mini-games whose screen is an asset list (the memory boards, the swap puzzles). Its builder
/// knows fewer types than the screen base's: "g" (a symbol that takes taps), "sb_btn", "p" (a hidden part kept with
/// its point), "bd" (a picture) and "main_btn" (a button with centred art); every other type goes to
/// `unknownType`. An asset may name a layer ("_decoLayer" above the whole game, letting taps through, or
/// "_buttonLayer" above that) to go into instead of the scene. Each object is placed after it is shown, hook-made
/// ones too, and neither opacity nor rotation is applied. A mini-game whose art cannot be found cannot be played: it
/// tells the log what is missing and asks for the menu.

#include <vector>

#include "games/core/BaseScene.h"
#include "games/minigames/MiniGameSetup.h"
#include "games/minigames/SceneReports.h"
#include "games/minigames/SceneTweens.h"

namespace games {

class BaseMiniGame : public BaseScene {
public:
    BaseMiniGame(MiniGameSetup setup, AssetList assets);

    /// Fades `object` to `alpha` over `seconds` after `delay`, beside its other tweens, and then takes it off its
    /// parent when `remove` is set.
    void alphaTween(runtime::DisplayObject& object, double alpha = 0, double seconds = 0.5, double delay = 0,
                    bool remove = true);
    /// Stops every tween and delayed call of the mini-game, then the screen base's clean-up.
    void destroy() override;

protected:
    void createScene() override;

    /// The hidden parts of "p" assets, and their points at the same index; subclasses add points of their own.
    std::vector<runtime::Ref<runtime::DisplayObject>> parts_;
    std::vector<runtime::Point> resolvedPos_;

    /// Notes art that the mini-game cannot do without; once the list is built, it asks for the menu.
    void missing(std::string_view what);
    bool broken() const { return broken_; }

    SceneTweens& tweens() { return tweens_; }
    SceneReports& reports() { return reports_; }
    const MiniGameTable& table() const { return table_; }
    const TutorialMaker& tutorials() const { return tutorials_; }

private:
    runtime::Ref<runtime::DisplayObject> build(const AssetEntry& asset);
    runtime::Container& containerOf(const AssetEntry& asset);
    void tellBroken();

    const MiniGameTable& table_;
    TutorialMaker tutorials_;
    SceneTweens tweens_;
    SceneReports reports_;
    std::string missing_;
    bool broken_ = false;
    bool built_ = false;
};

}  // namespace games
