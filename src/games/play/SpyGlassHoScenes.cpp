/*
 * Plays a room in the dark, seen only through a movable torch. Three parts work together: the
 * torch picture, the curtain, and the mask that limits where the curtain is drawn. The torch is
 * what gets dragged or sent gliding, and the mask is made to follow it. A press starts in the
 * room, but moves and releases are heard on the stage; between them a frame handler scrolls the
 * zoomed room and keeps mask and torch together.
 */
#include "games/play/SpyGlassHoScenes.h"

#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "games/play/OpeningMask.h"
#include "games/play/items/HoItem.h"
#include "games/play/rules/SceneCamera.h"
#include "games/play/rules/TorchRules.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/Symbols.h"

namespace games {

void SpyGlassHoScenes::createScene()
{
    // The spy glass reads its mask's pixels when first drawn: they decode elsewhere while the room is built.
    maskAhead_.add(game().symbols(), MASK);
    // The base builds the room first, so the curtain and torch are added after its items and lie
    // over them.
    BaseHO::createScene();
    addSpyGlass();
}

void SpyGlassHoScenes::addSpyGlass()
{
    runtime::Symbols& symbols = game().symbols();
    if (auto picture = symbols.picture(MASK)) {
        // The opening must let taps through as well as light, so the mask answers hits by its pixels.
        auto opening = runtime::make<OpeningMask>(picture);
        const runtime::Point origin = symbols.origin(MASK);
        // The shift puts the symbol's own origin at the holder's zero point, so the holder can
        // take the torch's position as it is. An origin of (40, 30) would place the opening at
        // (-40, -30).
        opening->setPosition(-origin.x, -origin.y);
        auto holder = runtime::make<runtime::Container>();
        holder->addChild(opening);
        maska_ = holder;
    }
    zaslona_ = spriteOf(symbols, CURTAIN);
    luneta_ = spriteOf(symbols, TORCH);
    // If a part is missing the method stops before adding children or listeners, and the room is
    // played without its darkness.
    if (!maska_ || !zaslona_ || !luneta_) {
        game().log("the torch room's curtain, mask or torch is missing from the game's art");
        return;
    }
    for (const auto& part : {maska_, zaslona_, luneta_}) {
        part->setPosition(TORCH_START.x, TORCH_START.y);
    }
    zaslona_->setAlpha(TORCH_ALPHA);
    luneta_->setAlpha(TORCH_ALPHA);
    addChild(maska_);
    addChild(zaslona_);
    zaslona_->setMask(maska_);
    addChild(luneta_);
    // A tap at the torch reaches what it lights; the curtain takes the taps that fall where it is drawn.
    maska_->setMouseEnabled(false);
    luneta_->setMouseEnabled(false);
    if (auto* lit = dynamic_cast<runtime::Container*>(luneta_.get())) {
        lit->setMouseChildren(false);
    }
    on(runtime::MouseEvents::MOUSE_DOWN, this, &SpyGlassHoScenes::lunetaMouseDown);
    // The stage hears the pointer wherever it goes, so a drag that leaves the room still moves and
    // still ends.
    game().stage().on(runtime::MouseEvents::MOUSE_MOVE, this, &SpyGlassHoScenes::lunetaMouseMove);
    game().stage().on(runtime::MouseEvents::MOUSE_UP, this, &SpyGlassHoScenes::lunetaMouseUp);
}

void SpyGlassHoScenes::lunetaMouseDown(runtime::MouseEvent& event)
{
    if (!luneta_ || !playing()) {
        return;
    }
    pressed_ = true;
    pointer_ = event.stagePoint();
    const runtime::Point at = globalToLocal(event.stagePoint());
    if (pressSendsTorch(at, {luneta_->x(), luneta_->y()}, luneta_->width())) {
        glideTo(at);
        grip_.reset();
    } else {
        // The torch is taken up once the pointer moves, so that a tap at it still finds what it shows.
        grip_ = event.stagePoint();
    }
}

void SpyGlassHoScenes::lunetaMouseMove(runtime::MouseEvent& event)
{
    pointer_ = event.stagePoint();
    if (!pressed_ || !event.buttonDown) {
        return;
    }
    if (!following_) {
        following_ = true;
        on(runtime::DisplayEvents::ENTER_FRAME, this, &SpyGlassHoScenes::enterFrame);
    }
    // The torch is dragged only once the pointer has gone further than a click may wander, so a
    // slightly shaky tap remains a tap.
    if (grip_ && !dragging_ && (pointer_ - *grip_).length() > runtime::InputRouter::CLICK_SLOP) {
        dragging_ = true;
        luneta_->startDrag();
    }
}

void SpyGlassHoScenes::enterFrame()
{
    if (!luneta_) {
        return;
    }
    if (scaleX() == ZOOM_MAX) {
        const EdgeScroll scroll = edgeScroll(pointer_, {x(), y()});
        setPosition(scroll.room.x, scroll.room.y);
        // When the room scrolls under a resting pointer, the torch must move within the room to
        // stay under it. At a scale of 2, with the pointer at 500 and the room going from -100 to
        // -120, its x goes from 300 to 310. Only the axis that scrolled is corrected.
        const runtime::Point under = globalToLocal(pointer_);
        if (scroll.movedX) {
            luneta_->setX(under.x);
        }
        if (scroll.movedY) {
            luneta_->setY(under.y);
        }
    }
    followTorch();
}

void SpyGlassHoScenes::lunetaMouseUp()
{
    if (following_) {
        off(runtime::DisplayEvents::ENTER_FRAME, this, &SpyGlassHoScenes::enterFrame);
        following_ = false;
    }
    if (dragging_) {
        luneta_->stopDrag();
        dragging_ = false;
    }
    pressed_ = false;
    grip_.reset();
    // One last copy catches torch movement since the previous frame, as the frame handler is
    // already off.
    followTorch();
}

void SpyGlassHoScenes::followTorch()
{
    if (luneta_ && maska_) {
        maska_->setPosition(luneta_->x(), luneta_->y());
    }
}

void SpyGlassHoScenes::glideTo(runtime::Point at)
{
    // Torch and mask get the same target and time, so the lit opening travels with the picture
    // even when no frame handler runs.
    for (const auto& part : {luneta_, maska_}) {
        game().tweens().to(*part, TORCH_GLIDE_SECONDS, {.x = at.x, .y = at.y});
    }
}

void SpyGlassHoScenes::onDouble(runtime::MouseEvent& event)
{
    // Only a room exactly at the smallest scale zooms in; a double tap while a zoom is still under
    // way therefore zooms out.
    const bool zoomIn = scaleX() == ZOOM_MIN;
    const double scale = zoomIn ? ZOOM_MAX : ZOOM_MIN;
    zoomTo(scale, zoomIn ? torchZoomTarget(globalToLocal(event.stagePoint())) : runtime::Point{0, 0}, zoomIn);
    const double torchScale = zoomIn ? TORCH_ZOOMED_SCALE : 1;
    for (const auto& part : {luneta_, maska_}) {
        if (part) {
            part->setScale(torchScale);
        }
    }
    game().constants.CURRENT_ZOOM_SCALE = scale;
}

void SpyGlassHoScenes::hintUsed()
{
    // With nothing left to hint at, the torch stays where it is.
    if (HoItem* item = getItem(); item && luneta_) {
        glideTo({item->x(), item->y()});
    }
}

void SpyGlassHoScenes::destroy()
{
    maskAhead_.clear();
    // The stage outlives the room, so its listeners have to be taken off here.
    game().stage().offAll(this);
    off(runtime::MouseEvents::MOUSE_DOWN, this, &SpyGlassHoScenes::lunetaMouseDown);
    off(runtime::DisplayEvents::ENTER_FRAME, this, &SpyGlassHoScenes::enterFrame);
    following_ = false;
    for (const auto& part : {luneta_, maska_}) {
        if (part) {
            // The glides and the drag are ended before the base tears the room down, so nothing
            // goes on moving its parts.
            game().tweens().killTweensOf(*part);
        }
    }
    if (dragging_ && luneta_) {
        luneta_->stopDrag();
        dragging_ = false;
    }
    BaseHO::destroy();
}

}  // namespace games
