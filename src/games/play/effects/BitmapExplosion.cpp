#include "games/play/effects/BitmapExplosion.h"

#include <cmath>

#include "games/play/effects/EffectEvents.h"

namespace games {

namespace {

constexpr double TICK_MS = 20;
constexpr double SPEED = 5;
constexpr double GRAVITY = 0.2;  // units per tick, added to the fall every tick
constexpr double LEAST_FADE = 0.02;
constexpr double FADE_SPREAD = 0.01;
constexpr int LEAST_TURN = -180;
constexpr int MOST_TURN = 179;

}  // namespace

BitmapExplosion::BitmapExplosion(runtime::Timers& timers, runtime::Random& random,
                                 runtime::Ref<runtime::Picture> picture, double tileSize)
    : timers_(timers), random_(random), picture_(std::move(picture)), tileSize_(tileSize)
{
    setMouseChildren(false);
}

void BitmapExplosion::created()
{
    on(runtime::DisplayEvents::REMOVED_FROM_STAGE, this, &BitmapExplosion::onLeftStage);
    makeTiles();
    if (!tiles_.empty()) {
        ticking_ = timers_.every(TICK_MS, [this] { step(); });
    }
}

void BitmapExplosion::makeTiles()
{
    if (!picture_ || tileSize_ <= 0) {
        return;
    }
    // The width sets both the columns and the rows: a low picture gives rows of empty tiles, and what a tall one
    // holds below its width stays out of the burst.
    const double width = picture_->width();
    const int count = static_cast<int>(width / tileSize_);
    const int centre = count / 2;
    for (int column = 0; column < count; ++column) {
        for (int row = 0; row < count; ++row) {
            auto bitmap = runtime::make<runtime::Bitmap>(picture_, true);
            bitmap->setPart(runtime::Rect{column * tileSize_, row * tileSize_, tileSize_, tileSize_});
            bitmap->setPosition(column * tileSize_ - width / 2, row * tileSize_ - width / 2);
            bitmap->setRotation(random_.between(LEAST_TURN, MOST_TURN));
            const double dx = std::trunc(bitmap->x() - centre);
            const double dy = std::trunc(bitmap->y() - centre);
            const double distance = std::trunc(std::hypot(dx, dy));
            Tile tile{bitmap};
            // A tile on the reference point has no direction to fly in; it fades where it is.
            if (distance > 0) {
                tile.vx = random_.next() * SPEED * dx / distance;
                tile.vy = random_.next() * SPEED * dy / distance;
            }
            tile.fade = random_.next() * FADE_SPREAD + LEAST_FADE;
            addChild(bitmap);
            tiles_.push_back(std::move(tile));
        }
    }
}

void BitmapExplosion::step()
{
    for (auto it = tiles_.begin(); it != tiles_.end();) {
        runtime::Bitmap& bitmap = *it->bitmap;
        bitmap.setAlpha(bitmap.alpha() - it->fade);
        bitmap.setX(bitmap.x() + it->vx);
        it->vy += GRAVITY;
        bitmap.setY(bitmap.y() + it->vy);
        if (bitmap.alpha() <= 0) {
            removeChild(bitmap);
            it = tiles_.erase(it);
        } else {
            ++it;
        }
    }
    if (tiles_.empty()) {
        ticking_.cancel();
        post(EffectEvents::FINISHED);
    }
}

void BitmapExplosion::onLeftStage()
{
    ticking_.cancel();
    tiles_.clear();
    removeChildren();
}

}  // namespace games
