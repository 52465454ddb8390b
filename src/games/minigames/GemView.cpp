/*
 * Draws one gem and moves it by tweens. The constructor centres the picture on the gem's origin,
 * and slide() and fall() treat 0, 0 as the resting place in its cell. remove() starts a fade whose
 * end calls destroy(), which takes down the overlay and sparks, kills the gem's tweens and
 * detaches it. destroy() may also be called directly, cutting a running move or fade short.
 */
#include "games/minigames/GemView.h"

#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "games/minigames/SceneTweens.h"
#include "games/minigames/SpecialOverlay.h"
#include "games/play/effects/Explosion.h"
#include "runtime/display/Bitmap.h"

#include <cmath>

namespace games {
namespace {

constexpr double FALL_SECONDS = Constants::DROP_TIME;
constexpr double FALL_DELAY = 0.05;
constexpr double FADE_SECONDS = 0.7;
constexpr double FADE_TO = 0.1;
constexpr double FADE_GROWTH = 1.6;
constexpr int BURST_SPARKS = 30;
constexpr double BURST_SCALE = 1.5;
/// A special stone shows through a little.
constexpr double SPECIAL_ALPHA = 0.8;

}  // namespace

GemView::GemView(Game& game, SceneTweens& tweens, const Gem& gem, const std::string& picture, bool burst)
    : game_(game), tweens_(tweens), id_(gem.id), burst_(burst)
{
    setName(picture);
    if (auto art = pictureOf(game.symbols(), picture)) {
        auto bitmap = runtime::make<runtime::Bitmap>(art, true);
        // Centring on the origin lets the growing fade in remove() spread evenly around the middle
        // of the cell.
        bitmap->setPosition(std::floor(-art->width() / 2), std::floor(-art->height() / 2));
        addChild(bitmap);
    }
    setMouseChildren(false);
}

void GemView::showSpecial(SpecialKind kind, double since)
{
    // The old overlay goes even when the kind is the same, so a repeated call starts afresh with
    // the new `since`.
    if (overlay_) {
        overlay_->destroy();
        overlay_ = nullptr;
    }
    if (kind == SpecialKind::None) {
        return;
    }
    overlay_ = runtime::make<SpecialOverlay>(game_, kind, since);
    addChild(overlay_);
    setAlpha(SPECIAL_ALPHA);
}

void GemView::slide(runtime::Point offset, double seconds, std::function<void()> done)
{
    runtime::TweenOptions options;
    options.overwrite = runtime::Overwrite::none;
    options.onComplete = std::move(done);
    // The offset is passed as the target x and y, so it is a move from the cell only while the gem
    // rests at 0, 0.
    tweens_.to(*this, seconds, {.x = offset.x, .y = offset.y}, std::move(options));
}

void GemView::fall(double fromY, std::function<void()> landed)
{
    // The gem is placed before the tween starts, so it already waits at `fromY` during the 0.05
    // second delay.
    setPosition(0, fromY);
    runtime::TweenOptions options;
    options.ease = runtime::Ease::bounceOut;
    options.delay = FALL_DELAY;
    options.onComplete = std::move(landed);
    tweens_.to(*this, FALL_SECONDS, {.y = 0.0}, std::move(options));
}

void GemView::remove()
{
    setMouseEnabled(false);
    if (burst_ && parent()) {
        // The sparks join the parent, not the gem, or they would fade and grow with it. For the
        // same reason destroy() has to end them itself, which it does when the 0.7 second fade is
        // over.
        sparks_ = runtime::make<Explosion>(game_.timers(), game_.random(), emberSparks(), BURST_SPARKS);
        sparks_->setScale(BURST_SCALE);
        parent()->addChild(sparks_);
    }
    runtime::TweenOptions options;
    options.overwrite = runtime::Overwrite::all;
    options.onComplete = [this] { destroy(); };
    tweens_.to(*this, FADE_SECONDS, {.scale = FADE_GROWTH, .alpha = FADE_TO}, std::move(options));
}

void GemView::destroy()
{
    if (sparks_) {
        sparks_->destroy();
        sparks_ = nullptr;
    }
    if (overlay_) {
        overlay_->destroy();
        overlay_ = nullptr;
    }
    // This also cancels the fade's own callback, which holds a bare pointer to the gem, when
    // destroy() comes early.
    game_.tweens().killTweensOf(*this);
    removeFromParent();
}

}  // namespace games
