#pragma once
/// The common base of a game's controllers, of which one at a time runs the flow. It hears the bus's clicks,
/// scene ends and time-ups, answers the button names that every controller shares, reports "playing" and
/// "level_end" to the host, and holds the scene it runs. Its `destroy` ends all of that and destroys every screen
/// it leaves on the game's root, so nothing of a controller outlives a switch.
///
/// Made with `runtime::make`; subclasses extend `btnClick`, `onSceneFinished` and `onTimeEnd`, calling the
/// base's first.

#include <cstdint>
#include <string_view>

#include "games/core/BaseScene.h"
#include "games/core/CustomEvents.h"
#include "games/core/HoType.h"
#include "games/flow/HeldScene.h"
#include "games/flow/IController.h"
#include "games/play/RoundRoad.h"
#include "runtime/events/Object.h"
#include "runtime/modules/PicturesAhead.h"

namespace games {

class Flow;
class Game;
class ScreenSet;
struct RoundTable;

/// The button names that every controller answers.
namespace CommonButtons {
inline constexpr std::string_view MENU = "onMenu";
inline constexpr std::string_view PAUSE = "onPause";
inline constexpr std::string_view RESUME = "onResume";
inline constexpr std::string_view SHOP = "onShop";
inline constexpr std::string_view SHOP_BACK = "onShopBack";
}  // namespace CommonButtons

/// The menu controller's name, which every controller knows.
inline constexpr std::string_view MENU_CONTROLLER = "GuiController";

class BaseController : public runtime::Object, public IController {
public:
    explicit BaseController(Flow& flow);
    ~BaseController() override;

    void destroy() override;

    /// The scene index of the flow, which a new controller takes from the one before.
    std::uint32_t currentSceneNum() const { return currentSceneNum_; }
    void setCurrentSceneNum(std::uint32_t scene);

    IScene* currentScene() const { return currentScene_.get(); }
    BaseScene* menu() const { return menu_.get(); }
    BaseScene* popUpScreen() const { return popUpScreen_.get(); }

protected:
    virtual void btnClick(const ButtonClick& click);
    virtual void onSceneFinished(runtime::Event& event);
    virtual void onTimeEnd(runtime::Event& event);
    /// Readies the pictures of what the controller shows once the scene has ended, while the scene's ending
    /// effect still runs; nothing by default. They are kept until the next screen is shown.
    virtual void readyAfterScene(runtime::PicturesAhead& into) { static_cast<void>(into); }
    /// Reports "playing"; mode controllers then build the scene.
    virtual void startHoScene(std::uint32_t scene);
    void showShop();
    void showPointSummary(int points);

    /// The scene's ending effect has begun, wherever it was heard.
    void heardSceneEnding(runtime::Event& event);
    /// Adds a screen on top of the game's root; does nothing for a screen the game does not have.
    void show(const runtime::Ref<BaseScene>& screen);
    void show(const HeldScene& scene);
    /// The road of a round started now: the play state's and the record's, with the load's screens.
    RoundRoad roomRoad(const RoundTable& table) const;
    /// Makes room `key` of the game, in find mode `mode`, the current scene on the game's root. False, with no
    /// current scene, when the game has no such room or refuses its layout.
    bool playRoom(const RoundTable& table, std::string_view key, HoType mode, RoundRoad road);
    /// The screens of the load, which maps, choosers and rounds are made from; null in a game without them.
    ScreenSet* screenSet() const;

    /// Hands the flow to the controller of that name.
    void switchTo(std::string_view controller);
    /// Destroys and drops a screen that the controller holds.
    static void close(runtime::Ref<BaseScene>& screen);
    static void close(HeldScene& scene) { scene.close(); }

    Flow& flow() const { return flow_; }
    Game& game() const;

    HeldScene currentScene_;
    runtime::Ref<BaseScene> pointSummary_;
    runtime::Ref<BaseScene> popUpScreen_;
    runtime::Ref<BaseScene> menu_;
    runtime::Ref<BaseScene> shopView_;

private:
    void heardClick(ButtonEvent& event) { btnClick(event.data); }
    void heardSceneEnd(runtime::Event& event) { onSceneFinished(event); }
    void heardTimeEnd(runtime::Event& event) { onTimeEnd(event); }

    Flow& flow_;
    std::uint32_t currentSceneNum_;
    /// What `readyAfterScene` readied, held until a screen comes.
    runtime::PicturesAhead nextPictures_;
    bool destroyed_ = false;
};

}  // namespace games
