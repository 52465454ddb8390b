#pragma once
/// The base of Fernhollow's three mode controllers (story, arcade, endless match-three): the scene in play, which
/// reports its end, its time-up and its own buttons on itself; the host's "playing" and "level_end" and one advert
/// request after every scene and every time-up; the time-up screen and its two answers; and the way back to the
/// menu. A subclass builds its scenes and says what follows an end.

#include <cstdint>
#include <string_view>

#include "games/core/IScene.h"
#include "games/flow/BaseController.h"
#include "games/play/RoundRoad.h"
#include "runtime/display/DisplayObject.h"

namespace games {
class ScreenSet;
}  // namespace games

namespace games::fernhollow {

class ModeController : public BaseController {
public:
    explicit ModeController(Flow& flow);
    ~ModeController() override;

    void destroy() override;

    /// The scene in play, or null.
    runtime::DisplayObject* sceneInPlay() const { return scene_.get(); }

protected:
    void btnClick(const ButtonClick& click) override;
    void onTimeEnd(runtime::Event& event) override;

    /// Reports "playing", then puts `scene` on top of the game and listens to it. False for a null scene (one whose
    /// layout was refused), which is told in the log.
    bool play(const runtime::Ref<runtime::DisplayObject>& scene);
    /// Destroys and forgets the scene in play.
    void dropScene();
    /// Hands the flow back to the menu controller.
    void startMenu();
    /// Asks the host for an advert after a scene, with the line that tells so.
    void requestAdvertAfterScene();

    /// The round's road in this mode, with the panel's map and menu buttons wired to this controller.
    RoundRoad road();
    ScreenSet& screens() const { return screens_; }

    /// A scene ended; the base has reported "level_end" and stopped hearing its end.
    virtual void sceneFinished() = 0;
    /// The time-up screen's "PlayAgain": the same scene again.
    virtual void replay() = 0;
    /// The panel's map button, where the mode has a map.
    virtual void showMap() {}

private:
    void heardEnd(runtime::Event& event);
    void heardEnding(runtime::Event& event) { heardSceneEnding(event); }
    void heardSceneClick(ButtonEvent& event);
    void stopHearingScene();

    ScreenSet& screens_;
    runtime::Ref<runtime::DisplayObject> scene_;
    IScene* sceneApi_ = nullptr;
    runtime::Ref<BaseScene> timeUpScreen_;
    bool timeUpTold_ = false;
};

}  // namespace games::fernhollow
