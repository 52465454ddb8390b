/*
 * Builds the update panel from packaged pictures and drawn shapes, and redraws the bar whenever
 * progress is set. `created` lays out the backdrop, then the button and the bar above it, at
 * places scaled from the portrait design. A click on the button is passed on as an event, so the
 * owner decides what skipping means.
 */
#include "host/services/DailyLevelUpdaterUI.h"

#include <algorithm>

#include "host/services/PackagedPicture.h"
#include "runtime/input/MouseEvent.h"

namespace host {

namespace {

constexpr std::uint32_t TRACK_COLOUR = 0x000000;
constexpr double TRACK_ALPHA = 0.8;
constexpr std::uint32_t BAR_COLOUR = 0xFFFFFF;

}  // namespace

DailyLevelUpdaterUI::DailyLevelUpdaterUI(const runtime::PackagedFiles& package, runtime::Size stageSize)
    : package_(package), stageSize_(stageSize)
{
}

runtime::Rect DailyLevelUpdaterUI::barArea() const
{
    // Only the position follows the stage. On a 1024 by 600 stage the bar starts at about x 199.7
    // and y 441.2, still 288 by 33.
    return {PROGRESSBAR_X * stageSize_.width / DESIGN_WIDTH, PROGRESSBAR_Y * stageSize_.height / DESIGN_HEIGHT,
            PROGRESSBAR_W, PROGRESSBAR_H};
}

runtime::Point DailyLevelUpdaterUI::buttonPlace() const
{
    return {BUTTON_X * stageSize_.width / DESIGN_WIDTH, BUTTON_Y * stageSize_.height / DESIGN_HEIGHT};
}

void DailyLevelUpdaterUI::created()
{
    Sprite::created();
    setName("dailyLevelUpdater");
    // A square stage gets the portrait picture.
    const bool landscape = stageSize_.width > stageSize_.height;
    auto background = runtime::make<runtime::Bitmap>(
        packagedPicture(package_, landscape ? BACKGROUND_LANDSCAPE : BACKGROUND_PORTRAIT), true);
    addChild(background);
    // The backdrop takes no input; the panel does, so that nothing beneath it is tapped meanwhile.
    graphics().beginFill(TRACK_COLOUR, 0);
    graphics().drawRect(0, 0, stageSize_.width, stageSize_.height);
    graphics().endFill();

    button_ = runtime::make<runtime::Sprite>();
    button_->setName("skip");
    button_->setHandCursor(true);
    // Fully transparent: the shape is there to be hit, not seen.
    button_->graphics().beginFill(TRACK_COLOUR, 0);
    button_->graphics().drawRect(0, 0, BUTTON_W, BUTTON_H);
    button_->graphics().endFill();
    button_->addChild(runtime::make<runtime::Bitmap>(packagedPicture(package_, SKIP_PICTURE), true));
    const auto place = buttonPlace();
    button_->setPosition(place.x, place.y);
    button_->on(runtime::MouseEvents::CLICK, this, &DailyLevelUpdaterUI::skipped);
    addChild(button_);

    bar_ = runtime::make<runtime::Sprite>();
    bar_->setName("progress");
    bar_->setMouseEnabled(false);
    const auto area = barArea();
    bar_->setPosition(area.x, area.y);
    addChild(bar_);
    // Draws the empty track; it has to follow the creation of `bar_`, which `setProgress` draws
    // into.
    setProgress(0);
}

void DailyLevelUpdaterUI::setProgress(double progress)
{
    // A loader's share can pass 1 when the index states too small a size, and the bar must not
    // outgrow its track.
    progress_ = std::clamp(progress, 0.0, 1.0);
    auto& drawing = bar_->graphics();
    // Without clearing, the translucent track would darken with every update and old fills would
    // remain under it.
    drawing.clear();
    drawing.beginFill(TRACK_COLOUR, TRACK_ALPHA);
    drawing.drawRect(0, 0, PROGRESSBAR_W, PROGRESSBAR_H);
    drawing.endFill();
    drawing.beginFill(BAR_COLOUR, 1);
    // Drawn over the track from its left edge: 0.25 fills 72 of the 288 units.
    drawing.drawRect(0, 0, PROGRESSBAR_W * progress_, PROGRESSBAR_H);
    drawing.endFill();
}

void DailyLevelUpdaterUI::skipped()
{
    post(EVENT_SKIP);
}

void DailyLevelUpdaterUI::destroy()
{
    // The button is there only once `created` has run.
    if (button_) {
        button_->off(runtime::MouseEvents::CLICK, this, &DailyLevelUpdaterUI::skipped);
    }
    removeFromParent();
}

}  // namespace host
