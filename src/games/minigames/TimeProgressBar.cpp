/*
 * Builds the bar from two pictures and a text, then lets the one-second ticks drive it: each tick
 * scales the mask, lowers the countdown and rewrites the number. The bar joins the ticker in
 * created() and leaves it through freeze(), which the end of the count and destroy() share.
 */
#include "games/minigames/TimeProgressBar.h"

#include <string>

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "games/core/Text.h"
#include "games/minigames/MiniGameTable.h"
#include "runtime/display/Bitmap.h"

namespace games {
namespace {

constexpr const char* FRAME = "time_bar";
constexpr const char* FILL = "progressBar";
constexpr runtime::Point FILL_AT{0, 38};
/// The mask leaves this much of the fill's rounded ends outside, on either side.
constexpr double MASK_INSET = 10;
constexpr double MASK_CORNER = 5;

}  // namespace

TimeProgressBar::TimeProgressBar(Game& game, const BarLook& look, int seconds, std::function<void()> onEnd)
    : game_(game), countdown_(seconds), onEnd_(std::move(onEnd))
{
    setName("timeBar");
    const auto frame = pictureOf(game.symbols(), FRAME);
    const auto fill = pictureOf(game.symbols(), FILL);
    if (frame) {
        addChild(runtime::make<runtime::Bitmap>(frame, true));
    }
    // Without its picture the fill and mask are left out, and the bar still counts in text.
    if (fill) {
        auto fillBitmap = runtime::make<runtime::Bitmap>(fill, true);
        fillBitmap->setPosition(FILL_AT.x, FILL_AT.y);
        addChild(fillBitmap);
        mask_ = runtime::make<runtime::Shape>();
        mask_->graphics().beginFill(0x000000);
        // A fill 300 wide gets a mask 280 wide set at x = 10. It is drawn from its own x = 0, so
        // scaling it moves only its right end.
        mask_->graphics().drawRoundRect(0, 0, fill->width() - 2 * MASK_INSET, fill->height(), MASK_CORNER, MASK_CORNER);
        mask_->graphics().endFill();
        mask_->setPosition(FILL_AT.x + MASK_INSET, FILL_AT.y);
        addChild(mask_);
        fillBitmap->setMask(mask_);
    }
    const double frameWidth = frame ? frame->width() : 0;
    text_ = runtime::make<Text>(game.fonts(), std::to_string(seconds),
                                Text::Style{.font = look.font, .size = look.size, .color = look.colour});
    text_->setName("timeText");
    text_->setPosition(frameWidth - look.textFromRight.x, look.textFromRight.y);
    addChild(text_);
}

void TimeProgressBar::created()
{
    Container::created();
    game_.ticker().on(CustomEvents::TIME_TICK, this, &TimeProgressBar::onTick);
    listening_ = true;
    game_.ticker().startTime();
}

void TimeProgressBar::onTick()
{
    if (mask_) {
        // Scaled before the count falls, so the fill trails the number: of 420 s, the first tick
        // draws 420/420 beside "419", and the last leaves 1/420 showing at "0".
        mask_->setScaleX(countdown_.shareBeforeTick());
    }
    const bool ended = countdown_.tick();
    showTime();
    if (ended) {
        freeze();
        game_.ticker().stopTime();
        if (onEnd_) {
            onEnd_();
        }
    }
}

void TimeProgressBar::showTime()
{
    text_->updateText(std::to_string(countdown_.left()));
}

void TimeProgressBar::setCurrentTime(int seconds)
{
    // Only the number changes at once; the mask follows on the next tick. An ended countdown keeps
    // its value.
    countdown_.setLeft(seconds);
    showTime();
}

void TimeProgressBar::freeze()
{
    // The flag makes a second call harmless, as when destroy() follows the end of the count.
    if (listening_) {
        game_.ticker().off(CustomEvents::TIME_TICK, this, &TimeProgressBar::onTick);
        listening_ = false;
    }
}

void TimeProgressBar::destroy()
{
    freeze();
    onEnd_ = nullptr;
    removeFromParent();
}

}  // namespace games
