#pragma once
/// The base of every screen: menus, maps, pop-ups, summaries, cut scenes, hidden-object scenes, their panels, and
/// the mini-games described by layouts. A screen describes its objects in an asset list; when it is made, the base
/// builds each asset in drawing order from the module's symbols by the asset's type, names it, enters it in the
/// dictionary under its key, wires the clicks of its buttons to `btnClick`, places it and adds it to the screen.
/// Types that the base does not build go to `unknownType`, through which screens add their own.
///
/// Besides its own children a screen has two layers above everything of the game, the layers of the screens made
/// later above those of the screens made before: `decoLayer`, which takes no input, and `buttonLayer`.
///
/// Types the base builds: g (a sprite symbol; no input), bd (a picture from its top-left corner; no input of its
/// own), mc (a clip stopped at its first frame; no input), sb_btn, sp_btn and mc_btn (a button, sprite or clip
/// whose clicks reach `btnClick`), main_btn (a `Button` that reports on the bus) and switch_btn (a `SwitchButton`).
///
/// Made with `runtime::make`: the build runs once the screen is owned, so the hooks of the most derived screen
/// take part. A screen that needs its built objects overrides `created`, calls the base's, then reaches them by key.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "games/core/AssetList.h"
#include "games/core/CustomEvents.h"
#include "games/core/IScene.h"
#include "games/core/PauseHold.h"
#include "runtime/display/Sprite.h"

namespace games {

class Button;
class Game;

/// What a screen is to those who close pop-ups and end pauses.
enum class ScreenKind {
    SCREEN,
    /// A message pop-up: a click on one of its buttons that may close windows closes it.
    POPUP,
    /// The pause screen, a pop-up whose closing ends the pause.
    PAUSE_SCREEN,
};

class BaseScene : public runtime::Sprite, public IScene {
public:
    BaseScene(Game& game, AssetList assets);
    ~BaseScene() override;

    /// The object entered under `key`, or null.
    runtime::DisplayObject* graphic(std::string_view key) const;
    template <class T> T* graphicAs(std::string_view key) const { return dynamic_cast<T*>(graphic(key)); }

    runtime::Container& decoLayer() const { return *decoLayer_; }
    runtime::Container& buttonLayer() const { return *buttonLayer_; }

    virtual ScreenKind kind() const { return ScreenKind::SCREEN; }

    /// Keeps the game's clock still for as long as the screen is not destroyed: the pause screen, pop-ups, maps
    /// and menus hold it, each for itself.
    void holdTicker();
    bool holdsTicker() const { return tickerHold_.held(); }

    /// Ends the screen: its buttons stop reaching `btnClick`, its children and layers go, it lets go of the
    /// clock, and it leaves its container. A second call finds nothing to do.
    void destroy() override;
    bool destroyed() const { return destroyed_; }

protected:
    void created() override;

    /// Builds every asset of the list, then calls `graphicsAdded`. Mini-games replace it with a builder of theirs.
    virtual void createScene();
    /// Called once every asset is built.
    virtual void graphicsAdded() {}
    /// Builds an asset of a type the base does not build, or of a plain type whose symbol is missing
    /// (`symbolFound` false). Returns the object for the base to place, or null to have nothing placed; an object
    /// that the hook attaches itself keeps its own place.
    virtual runtime::Ref<runtime::DisplayObject> unknownType(const AssetEntry& asset, bool symbolFound);
    /// The clicks of the screen's sb_btn, sp_btn and mc_btn objects, and of its main_btn objects where the
    /// game's screens hear those too.
    virtual void btnClick(const ButtonClick& click) { static_cast<void>(click); }
    /// Builds a main_btn; a screen may dress the button further after the base's.
    virtual runtime::Ref<Button> prepareMainBtn(const AssetEntry& asset);

    /// Enters `object` under `key`, replacing an earlier entry of that key (which stays on screen).
    void enter(const std::string& key, runtime::Ref<runtime::DisplayObject> object);
    /// Lets the object's clicks reach `btnClick` until the screen is destroyed.
    void wireClicks(runtime::DisplayObject& object);

    Game& game() const { return game_; }
    const AssetList& assets() const { return assets_; }

private:
    runtime::Ref<runtime::DisplayObject> build(const AssetEntry& asset);
    runtime::Ref<runtime::DisplayObject> buildPlain(const AssetEntry& asset);
    void place(const AssetEntry& asset, const runtime::Ref<runtime::DisplayObject>& object);

    Game& game_;
    AssetList assets_;
    std::map<std::string, runtime::Ref<runtime::DisplayObject>, std::less<>> graphDic_;
    runtime::Ref<runtime::Container> decoLayer_;
    runtime::Ref<runtime::Container> buttonLayer_;
    PauseHold tickerHold_;
    bool destroyed_ = false;
};

}  // namespace games
