/*
 * Lays a curtain, its mask and a torch over the finished room and keeps the mask where the torch
 * is. A press either glides the torch to that spot or stores a grip; the first move with the
 * button down starts a frame listener, and a move past the click slop starts the drag. Each frame
 * then scrolls the zoomed room and copies the torch's place to the mask, until the release takes
 * the listener off. Glides bypass that path by tweening torch and mask side by side.
 */
#include "games/play/TorchRound.h"

#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "games/play/OpeningMask.h"
#include "games/play/items/FindableItem.h"
#include "games/play/rules/SceneCamera.h"
#include "games/play/rules/TorchRules.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/PicturesAhead.h"
#include "runtime/modules/Symbols.h"

namespace games {

void TorchRound::createScene()
{
    // The spy glass reads its mask's pixels as it is made: they decode elsewhere while the room is built.
    runtime::PicturesAhead mask;
    // The request goes out before the room is built and addSpyGlass asks for the picture after it,
    // which gives the decoding the whole of Round::createScene to run.
    mask.add(game().symbols(), MASK);
    Round::createScene();
    addSpyGlass();
}

void TorchRound::addSpyGlass()
{
    runtime::Symbols& symbols = game().symbols();
    if (auto picture = symbols.picture(MASK)) {
        // The opening must let taps through as well as light, so the mask answers hits by its pixels.
        auto opening = runtime::make<OpeningMask>(picture);
        const runtime::Point origin = symbols.origin(MASK);
        // Shifting the picture by its origin puts the symbol's reference point at the holder's (0,
        // 0): an origin of (40, 30) places the picture at (-40, -30). The holder can then be given
        // the torch's coordinates as they are.
        opening->setPosition(-origin.x, -origin.y);
        auto holder = runtime::make<runtime::Container>();
        holder->addChild(opening);
        mask_ = holder;
    }
    curtain_ = spriteOf(symbols, CURTAIN);
    torch_ = spriteOf(symbols, TORCH);
    // With a part missing the method ends before any listener is added, so presses and moves do
    // nothing in that room.
    if (!mask_ || !curtain_ || !torch_) {
        game().log("the torch room's curtain, mask or torch is missing from the game's art");
        return;
    }
    for (const auto& part : {mask_, curtain_, torch_}) {
        part->setPosition(TORCH_START.x, TORCH_START.y);
    }
    curtain_->setAlpha(TORCH_ALPHA);
    torch_->setAlpha(TORCH_ALPHA);
    addChild(mask_);
    addChild(curtain_);
    // The curtain itself stays at TORCH_START from here on; moving the mask is what moves the
    // opening.
    curtain_->setMask(mask_);
    addChild(torch_);
    // A tap at the torch reaches what it lights; the curtain takes the taps that fall where it is drawn.
    mask_->setMouseEnabled(false);
    torch_->setMouseEnabled(false);
    if (auto* lit = dynamic_cast<runtime::Container*>(torch_.get())) {
        lit->setMouseChildren(false);
    }
    on(runtime::MouseEvents::MOUSE_DOWN, this, &TorchRound::onPress);
    // Moves and releases are heard on the stage, not on the room, so a drag goes on when the
    // pointer is no longer over the room.
    game().stage().on(runtime::MouseEvents::MOUSE_MOVE, this, &TorchRound::onMove);
    game().stage().on(runtime::MouseEvents::MOUSE_UP, this, &TorchRound::onRelease);
}

void TorchRound::onPress(runtime::MouseEvent& event)
{
    if (!torch_ || !playing()) {
        return;
    }
    pressed_ = true;
    pointer_ = event.stagePoint();
    const runtime::Point at = globalToLocal(event.stagePoint());
    if (pressSendsTorch(at, {torch_->x(), torch_->y()}, torch_->width())) {
        glideTo(at);
        grip_.reset();
    } else {
        // The torch is taken up once the pointer moves, so that a tap at it still finds what it shows.
        grip_ = event.stagePoint();
    }
}

void TorchRound::onMove(runtime::MouseEvent& event)
{
    // The pointer is stored even when no button is down, and enterFrame reads it every frame, so a
    // pointer held still at an edge keeps the room scrolling.
    pointer_ = event.stagePoint();
    if (!pressed_ || !event.buttonDown) {
        return;
    }
    // Following also starts after a press that sent the torch away, where grip_ is empty: the room
    // can scroll though nothing is dragged.
    if (!following_) {
        following_ = true;
        on(runtime::DisplayEvents::ENTER_FRAME, this, &TorchRound::enterFrame);
    }
    if (grip_ && !dragging_ && (pointer_ - *grip_).length() > runtime::InputRouter::CLICK_SLOP) {
        dragging_ = true;
        torch_->startDrag();
    }
}

void TorchRound::enterFrame()
{
    if (!torch_) {
        return;
    }
    if (scaleX() == ZOOM_MAX) {
        const EdgeScroll scroll = edgeScroll(pointer_, {x(), y()});
        setPosition(scroll.room.x, scroll.room.y);
        // The pointer is converted only after the room has moved. Converted earlier, it would give
        // the spot that was under the pointer before the scroll, and the torch would slip away
        // with the room.
        const runtime::Point under = globalToLocal(pointer_);
        if (scroll.movedX) {
            torch_->setX(under.x);
        }
        if (scroll.movedY) {
            torch_->setY(under.y);
        }
    }
    followTorch();
}

// Undoes whatever the press and moves began; each part is checked, because a plain tap releases
// with neither following nor dragging set. The last followTorch covers torch movement since the
// latest frame.
void TorchRound::onRelease()
{
    if (following_) {
        off(runtime::DisplayEvents::ENTER_FRAME, this, &TorchRound::enterFrame);
        following_ = false;
    }
    if (dragging_) {
        torch_->stopDrag();
        dragging_ = false;
    }
    pressed_ = false;
    grip_.reset();
    followTorch();
}

void TorchRound::followTorch()
{
    if (torch_ && mask_) {
        mask_->setPosition(torch_->x(), torch_->y());
    }
}

void TorchRound::glideTo(runtime::Point at)
{
    // Both parts get the same target and duration, so the opening stays under the torch even while
    // no frame listener is running.
    for (const auto& part : {torch_, mask_}) {
        game().tweens().to(*part, TORCH_GLIDE_SECONDS, {.x = at.x, .y = at.y});
    }
}

void TorchRound::onDouble(runtime::MouseEvent& event)
{
    // Any scale other than exactly ZOOM_MIN counts as zoomed in, so the double tap then returns
    // the room to ZOOM_MIN at (0, 0). The tapped point is converted to room units before zoomTo
    // changes the scale.
    const bool zoomIn = scaleX() == ZOOM_MIN;
    const double scale = zoomIn ? ZOOM_MAX : ZOOM_MIN;
    zoomTo(scale, zoomIn ? torchZoomTarget(globalToLocal(event.stagePoint())) : runtime::Point{0, 0}, zoomIn);
    const double torchScale = zoomIn ? TORCH_ZOOMED_SCALE : 1;
    for (const auto& part : {torch_, mask_}) {
        if (part) {
            part->setScale(torchScale);
        }
    }
    game().constants.CURRENT_ZOOM_SCALE = scale;
}

void TorchRound::hintUsed()
{
    if (FindableItem* item = getItem(); item && torch_) {
        glideTo({item->x(), item->y()});
    }
}

void TorchRound::destroy()
{
    // These listeners sit on the stage, so they have to be taken off there. Listeners, tweens and
    // drag all end before Round::destroy, so none of them acts on the round once it is taken down.
    game().stage().offAll(this);
    off(runtime::MouseEvents::MOUSE_DOWN, this, &TorchRound::onPress);
    off(runtime::DisplayEvents::ENTER_FRAME, this, &TorchRound::enterFrame);
    following_ = false;
    for (const auto& part : {torch_, mask_}) {
        if (part) {
            game().tweens().killTweensOf(*part);
        }
    }
    if (dragging_ && torch_) {
        torch_->stopDrag();
        dragging_ = false;
    }
    Round::destroy();
}

}  // namespace games
