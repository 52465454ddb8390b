/*
 * Shows a short message on a plate that is built on first use and kept for later ones. `show` logs
 * and adds a heading, then `announce` sets the text, centres the plate, raises it and starts the
 * timer that ends in `hide`. Hiding only detaches the plate, so the next message reuses it.
 */
#include "host/services/gameservices/StandInNotice.h"

namespace host {

namespace {
constexpr std::uint32_t PLATE_COLOR = 0x1B1410;
constexpr std::uint32_t RIM_COLOR = 0xC9A45A;
constexpr std::uint32_t TEXT_COLOR = 0xF3DCA0;
constexpr double TEXT_SIZE = 15;
constexpr double CORNER = 12;
constexpr double TOP = 8;
constexpr double PADDING = 8;
}  // namespace

StandInNotice::~StandInNotice()
{
    hide();
}

void StandInNotice::show(std::string_view kit, std::string_view what)
{
    parts_.log.debug("Stand-in notice: " + std::string(kit) + ": " + std::string(what));
    announce(std::string(kit) + " stand-in\n" + std::string(what));
}

void StandInNotice::announce(std::string_view text)
{
    last_ = std::string(text);
    // Without fonts the text is still remembered in `last_`, but no plate is made and no timer
    // starts.
    if (!parts_.fonts) {
        return;
    }
    if (!plate_) {
        plate_ = runtime::make<runtime::Sprite>();
        plate_->setName("standInNotice");
        // Neither the plate nor its text takes the mouse, so the notice does not catch taps meant
        // for what lies beneath.
        plate_->setMouseEnabled(false);
        auto& graphics = plate_->graphics();
        graphics.lineStyle(2, RIM_COLOR);
        graphics.beginFill(PLATE_COLOR, 0.92);
        graphics.drawRoundRect(0, 0, WIDTH, HEIGHT, CORNER, CORNER);
        graphics.endFill();
        text_ = runtime::make<runtime::TextField>(parts_.fonts);
        text_->setName("standInText");
        text_->setSelectable(false);
        text_->setMouseEnabled(false);
        text_->setMultiline(true);
        text_->setWordWrap(true);
        runtime::TextFormat format;
        format.font = "Arial";
        format.size = TEXT_SIZE;
        format.color = TEXT_COLOR;
        format.align = runtime::TextAlign::Center;
        text_->setDefaultFormat(format);
        // Leaves a margin inside the plate: 520 by 54 gives a box of 504 by 46, placed at 8, 4.
        text_->setBoxSize({WIDTH - 2 * PADDING, HEIGHT - PADDING});
        text_->setPosition(PADDING, PADDING / 2);
        plate_->addChild(text_);
    }
    text_->setText(last_);
    // Worked out for each message from the current stage width; a stage 800 wide puts the plate at
    // x 140.
    plate_->setPosition((parts_.stage.stageWidth() - WIDTH) / 2, TOP);
    // On top of whatever else the services show, each time.
    parts_.addOnTop(plate_);
    // Assigning drops the previous handle, which cancels its timer, so an older notice cannot hide
    // a newer one early.
    hiding_ = parts_.delays.after(SHOWN_MS, [this] { hide(); });
}

void StandInNotice::hide()
{
    // The plate may never have been built, or may already be off the stage when the destructor
    // calls this.
    if (plate_ && plate_->parent()) {
        plate_->parent()->removeChild(*plate_);
    }
}

}  // namespace host
