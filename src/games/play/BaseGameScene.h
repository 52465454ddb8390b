#pragma once
/// The base of every room: what a room does whatever its items. A double tap zooms in on the tap or back out;
/// zoomed, the room is dragged within bounds that keep the screen covered; taps that find nothing count as wrong
/// taps, the fourth in a row costing points and seconds where the road counts them; a hint moves a zoomed view
/// to the hinted item; and the end of a round blurs the room and reports "SCENE_FINISHED".
///
/// A press only becomes a drag once the pointer has moved, so a tap on a zoomed room still finds what it taps;
/// and a drag never counts as a wrong tap. A release anywhere ends a drag.

#include <optional>

#include "games/core/BaseScene.h"
#include "games/core/PauseHold.h"
#include "games/play/RoundRoad.h"
#include "games/play/RoundTable.h"
#include "games/play/rules/Penalties.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/time/TimerHandle.h"

namespace games {

class HoItem;
class ItemPanel;

class BaseGameScene : public BaseScene {
public:
    enum class Zoom { Out, ZoomingIn, In, ZoomingOut };

    BaseGameScene(Game& game, const RoundTable& table, RoundRoad road);
    ~BaseGameScene() override;

    Zoom zoom() const { return zoom_; }
    int badClick() const { return wrongTaps_.counted(); }
    bool ending() const { return ending_.active() || blurring_; }
    bool finished() const { return finished_; }
    /// Whether the room still takes taps: not after its last find, nor once its time is up.
    bool playing() const { return mouseEnabled(); }

    const RoundTable& table() const { return table_; }
    const RoundRoad& road() const { return road_; }

    void destroy() override;

protected:
    void created() override;

    /// The hint: a zoomed view moves to the item first; the item glows; then `hintUsed`.
    virtual void onHitClick();
    virtual void hintUsed() {}
    virtual void onDouble(runtime::MouseEvent& event);
    /// The item a hint would show and its place in the room; none when every chosen item is tapped.
    virtual HoItem* getItem() { return nullptr; }
    /// Whether the round may end now.
    virtual bool allItemTaken() const { return false; }
    /// The panel, once the round has made it.
    virtual ItemPanel* panel() const { return nullptr; }
    /// Whether this tap found something; a round answers for the tap it has just heard.
    virtual bool tapFound(const runtime::Event& tap) { return static_cast<void>(tap), false; }

    /// Starts the end: "scene_ending" and the blur, then "SCENE_FINISHED". Nothing but destroying the room stops it.
    void finishGameScene();
    /// Schedules `finishGameScene` after the game's pause between the last find and the end.
    void scheduleEnd();
    /// From now on the room takes no taps, double taps or drags.
    void stopTaking();
    /// Counts wrong taps from now on, where the road counts them.
    void countWrongTaps();
    void resetWrongTaps() { wrongTaps_.reset(); }
    /// Shows the zoom tip once in a run, the first time a zoom in ends.
    void showMsgBox();
    void zoomTo(double scale, runtime::Point at, bool withTip);

    DifficultLevel difficulty() const { return road_.difficulty; }
    /// Where the last press on the room was, on screen.
    runtime::Point lastPress() const { return lastPress_; }

private:
    void graphicClick(runtime::MouseEvent& event);
    void onDoubleClick(runtime::MouseEvent& event);
    void onMouseDown(runtime::MouseEvent& event);
    void notePress(runtime::MouseEvent& event);
    void onMove(runtime::MouseEvent& event);
    void onMouseUp();
    void armDrag(bool armed);
    void endDrag();
    void gameSceneFinished();
    /// Where the room's end is told: the room itself or the game's bus, as its table says.
    runtime::Object& endHeardOn();

    const RoundTable& table_;
    RoundRoad road_;
    WrongTaps wrongTaps_;
    bool counting_ = false;
    Zoom zoom_ = Zoom::Out;
    bool dragArmed_ = false;
    std::optional<runtime::Point> pressedAt_;
    runtime::Point lastPress_;
    bool dragging_ = false;
    runtime::TimerHandle ending_;
    bool blurring_ = false;
    bool finished_ = false;
    bool hearsStage_ = false;
};

}  // namespace games
