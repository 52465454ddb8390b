/*
 * Turns mouse events into zooming, dragging and wrong-tap penalties for a room, and runs its timed
 * ending. A double tap starts a zoom and arms or disarms dragging; a press is then remembered, a
 * move past the click slop starts the drag, and a release ends it. Mouse enablement is the shared
 * switch: playing() reads it, so stopTaking shuts out penalties, zooms and new presses together.
 * The ending runs from scheduleEnd through finishGameScene to gameSceneFinished, and destroy cuts
 * it off at whatever stage it has reached.
 */
#include "games/play/BaseGameScene.h"

#include "games/core/Game.h"
#include "games/core/TimerTextField.h"
#include "games/play/items/BadClick.h"
#include "games/play/items/HoItem.h"
#include "games/play/panel/ItemPanel.h"
#include "games/play/rules/SceneCamera.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/Stage.h"

namespace games {

namespace {

constexpr double BLUR_SECONDS = 0.8;
constexpr double BLUR = 10;

}  // namespace

BaseGameScene::BaseGameScene(Game& game, const RoundTable& table, RoundRoad road)
    : BaseScene(game, AssetList{}), table_(table), road_(std::move(road))
{
}

BaseGameScene::~BaseGameScene() = default;

void BaseGameScene::created()
{
    // A room always opens unzoomed, whatever the room before it was left at.
    game().constants.CURRENT_ZOOM_SCALE = ZOOM_MIN;
    BaseScene::created();
    setScale(ZOOM_MIN);
    setDoubleClickEnabled(true);
    on(runtime::MouseEvents::DOUBLE_CLICK, this, &BaseGameScene::onDoubleClick);
    on(runtime::MouseEvents::MOUSE_DOWN, this, &BaseGameScene::notePress);
    // Moves and releases are heard on the stage rather than the room, so a drag also ends when the
    // pointer is let go outside it. The stage is not the room's own, so hearsStage_ reminds
    // destroy to take these listeners off.
    runtime::Stage& stage = game().stage();
    stage.on(runtime::MouseEvents::MOUSE_MOVE, this, &BaseGameScene::onMove);
    stage.on(runtime::MouseEvents::MOUSE_UP, this, &BaseGameScene::onMouseUp);
    hearsStage_ = true;
}

void BaseGameScene::countWrongTaps()
{
    // Story rounds and casual difficulty leave before the listener is added, so no tap there is
    // counted or costs anything.
    if (roundKindOf(game().constants.gameMode) == RoundKind::Story || difficulty() == DifficultLevel::CASUAL) {
        return;
    }
    counting_ = true;
    on(runtime::MouseEvents::CLICK, this, &BaseGameScene::graphicClick);
}

void BaseGameScene::graphicClick(runtime::MouseEvent& event)
{
    // The order matters: count() changes the tally and is reached only by a tap in play that found
    // nothing.
    if (!playing() || tapFound(event) || !wrongTaps_.count()) {
        return;
    }
    Constants& constants = game().constants;
    ItemPanel* shown = panel();
    // The label may call back after the room is gone, so it holds the room weakly.
    runtime::Weak<BaseGameScene> room = self<BaseGameScene>();
    auto label = runtime::make<BadClick>(game(), table_.labels, BadClick::Kind::Penalty, [room] {
        if (auto held = room.lock(); held && held->panel()) {
            held->panel()->animScoreFieldUp();
        }
    });
    const runtime::Point at = globalToLocal(event.stagePoint());
    label->setPosition(at.x, at.y);
    addChild(label);
    // The total changes before the panel is told to show it, and it changes even when there is no
    // panel.
    constants.SCORE_POINTS = totalAfterWrongTap(constants.SCORE_POINTS);
    if (shown) {
        shown->showScore(Digits::Plain);
        if (TimerTextField* countdown = shown->timerTextField()) {
            countdown->takeSeconds(WRONG_TAP_SECONDS);
        }
    }
}

void BaseGameScene::onDoubleClick(runtime::MouseEvent& event)
{
    if (playing()) {
        onDouble(event);
    }
}

void BaseGameScene::onDouble(runtime::MouseEvent& event)
{
    wrongTaps_.reset();
    // While a zoom in is under way the scale is already above ZOOM_MIN, so another double tap then
    // turns back to zooming out.
    if (scaleX() == ZOOM_MIN) {
        zoom_ = Zoom::ZoomingIn;
        zoomTo(ZOOM_MAX, zoomInTarget(globalToLocal(event.stagePoint())), true);
        armDrag(true);
        // Set to the target at once, not when the tween ends, so a drag begun during the zoom is
        // bounded for the final scale.
        game().constants.CURRENT_ZOOM_SCALE = ZOOM_MAX;
        return;
    }
    zoom_ = Zoom::ZoomingOut;
    zoomTo(ZOOM_MIN, {0, 0}, false);
    armDrag(false);
    endDrag();
    game().constants.CURRENT_ZOOM_SCALE = ZOOM_MIN;
}

void BaseGameScene::zoomTo(double scale, runtime::Point at, bool withTip)
{
    runtime::TweenOptions options;
    // The state settles only when the tween ends. The callback holds a bare this and so relies on
    // destroy killing the room's tweens.
    options.onComplete = [this, scale, withTip] {
        zoom_ = scale == ZOOM_MIN ? Zoom::Out : Zoom::In;
        if (withTip) {
            showMsgBox();
        }
    };
    game().tweens().to(*this, ZOOM_SECONDS, {.x = at.x, .y = at.y, .scale = scale}, std::move(options));
}

void BaseGameScene::showMsgBox()
{
    Constants& constants = game().constants;
    if (!constants.isFirstPlay) {
        return;
    }
    // Spent on the first call, even when the table has no tip or the room has no parent. The tip
    // goes into the parent, so it is not scaled with the room.
    constants.isFirstPlay = false;
    if (table_.zoomTip && road_.screens && parent()) {
        if (auto tip = table_.zoomTip(*road_.screens)) {
            parent()->addChild(tip);
        }
    }
}

void BaseGameScene::armDrag(bool armed)
{
    // Repeated calls with the same value do nothing, which keeps the press listener from being
    // added twice.
    if (armed == dragArmed_) {
        return;
    }
    dragArmed_ = armed;
    if (armed) {
        on(runtime::MouseEvents::MOUSE_DOWN, this, &BaseGameScene::onMouseDown);
    } else {
        off(runtime::MouseEvents::MOUSE_DOWN, this, &BaseGameScene::onMouseDown);
        pressedAt_.reset();
    }
}

void BaseGameScene::notePress(runtime::MouseEvent& event)
{
    lastPress_ = event.stagePoint();
}

void BaseGameScene::onMouseDown(runtime::MouseEvent& event)
{
    if (playing()) {
        pressedAt_ = event.stagePoint();
    }
}

void BaseGameScene::onMove(runtime::MouseEvent& event)
{
    if (!pressedAt_ || dragging_ || !dragArmed_ || !event.buttonDown) {
        return;
    }
    // Measured from the press, not from the last move, so slow small steps add up until they pass
    // the slop.
    if ((event.stagePoint() - *pressedAt_).length() > runtime::InputRouter::CLICK_SLOP) {
        dragging_ = true;
        startDrag(false, dragBounds(game().constants.CURRENT_ZOOM_SCALE));
    }
}

void BaseGameScene::onMouseUp()
{
    endDrag();
    pressedAt_.reset();
}

void BaseGameScene::endDrag()
{
    if (dragging_) {
        dragging_ = false;
        stopDrag();
    }
}

void BaseGameScene::onHitClick()
{
    HoItem* item = getItem();
    if (!item) {
        return;
    }
    if (scaleX() > ZOOM_MIN) {
        const runtime::Point view = hintCameraTarget({item->x(), item->y()}, game().constants.CURRENT_ZOOM_SCALE);
        runtime::TweenOptions alongside;
        // The camera may move while a zoom still runs: both move the room.
        alongside.overwrite = runtime::Overwrite::none;
        game().tweens().to(*this, HINT_CAMERA_SECONDS, {.x = view.x, .y = view.y}, std::move(alongside));
    }
    item->showHint();
    hintUsed();
}

void BaseGameScene::stopTaking()
{
    // This makes playing() false, which the tap, press and double-tap handlers check; a drag
    // already running has to be ended separately below.
    setMouseEnabled(false);
    setMouseChildren(false);
    setDoubleClickEnabled(false);
    armDrag(false);
    endDrag();
}

void BaseGameScene::scheduleEnd()
{
    // The three tests cover the waiting, blurring and finished stages in turn, so repeated calls
    // still give one ending.
    if (!ending_.active() && !blurring_ && !finished_) {
        ending_ = game().tweens().delayedCall(Constants::TIME_TO_NEXT, [this] { finishGameScene(); });
    }
}

void BaseGameScene::finishGameScene()
{
    // Set before anything else so that ending() stays true once the delay has run out.
    // SCENE_ENDING goes out as the blur starts, and SCENE_FINISHED follows when the blur completes
    // after 0.8 seconds.
    blurring_ = true;
    runtime::TweenOptions options;
    options.onComplete = [this] { gameSceneFinished(); };
    game().tweens().to(*this, BLUR_SECONDS, {.blur = runtime::BlurValues{BLUR, BLUR}}, std::move(options));
    postObject(endHeardOn(), CustomEvents::SCENE_ENDING, *this);
}

runtime::Object& BaseGameScene::endHeardOn()
{
    if (table_.finishedOn == EventPlace::Own) {
        return *this;
    }
    return game().bus();
}

void BaseGameScene::gameSceneFinished()
{
    blurring_ = false;
    finished_ = true;
    // The seconds left are stored before SCENE_FINISHED is posted, so its listeners can already
    // read them.
    if (table_.keepsTimeBonus && panel() && panel()->timerTextField()) {
        game().constants.TIME_TO_POINTS = panel()->timerTextField()->secondsLeft();
    }
    postObject(endHeardOn(), CustomEvents::SCENE_FINISHED, *this);
}

void BaseGameScene::destroy()
{
    // The tween and delayed-call callbacks hold a bare this, so both are stopped before the rest
    // is taken down.
    game().tweens().killTweensOf(*this);
    ending_.cancel();
    blurring_ = false;
    armDrag(false);
    endDrag();
    if (hearsStage_) {
        game().stage().offAll(this);
        hearsStage_ = false;
    }
    if (counting_) {
        off(runtime::MouseEvents::CLICK, this, &BaseGameScene::graphicClick);
        counting_ = false;
    }
    off(runtime::MouseEvents::DOUBLE_CLICK, this, &BaseGameScene::onDoubleClick);
    off(runtime::MouseEvents::MOUSE_DOWN, this, &BaseGameScene::notePress);
    BaseScene::destroy();
}

}  // namespace games
