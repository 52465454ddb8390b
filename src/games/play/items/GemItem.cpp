/*
 * Replaces the tap of an ordinary item with a flight to the score, a burst of sparks and a
 * callback that hands over the gem's style. The gem makes itself live on creation, so no round has
 * to choose it. The base class's tap handler is bypassed, and with it the take and its events.
 */
#include "games/play/items/GemItem.h"

#include "games/core/Game.h"
#include "games/play/effects/EffectEvents.h"
#include "games/play/effects/Explosion.h"
#include "games/play/items/Flight.h"

namespace games {

GemItem::GemItem(Game& game, const ItemStyle& items, const GemStyle& style,
                 const runtime::Ref<runtime::Picture>& picture, std::string name)
    : HoItem(game, items, picture, std::move(name)), gem_(style)
{
}

void GemItem::created()
{
    HoItem::created();
    // `setActive` switches the mouse off as it adds the listener, so `makeLive` has to come after
    // it.
    setActive(true);
    setTaken(false);
    makeLive();
}

void GemItem::onItemClick()
{
    if (flying_) {
        return;
    }
    flying_ = true;
    stopListening();
    games::fly(game(), *this, {[] { return SCORE_CORNER; }, {}, [this] { arrive(); }});
    playTakeSound();
    setMouseEnabled(false);
}

void GemItem::arrive()
{
    // The picture goes but the gem itself stays, as the parent that carries the sparks.
    if (texture()) {
        removeChild(*texture());
    }
    sparks_ = runtime::make<Explosion>(game().timers(), game().random(), gem_.sparks ? *gem_.sparks : emberSparks());
    addChild(sparks_);
    if (gem_.goesAfterBurst) {
        sparks_->listen(EffectEvents::FINISHED, this, [this] { destroy(); });
    }
    if (onArrived) {
        onArrived(gem_);
    }
}

void GemItem::destroy()
{
    if (sparks_) {
        sparks_->destroy();
        sparks_.reset();
    }
    HoItem::destroy();
}

}  // namespace games
