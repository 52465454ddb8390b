/*
 * Draws a placeholder advert and reports which of its buttons was pressed. The constructor just
 * stores what it is given; created() then draws the dimmed backdrop, the card, its texts and its
 * buttons in one go, from the stage size at that moment, so a later change of size does not move
 * anything. show() and dismiss() put the finished sprite on the stage and take it off. A click
 * leads to press(), which removes the advert before it runs the button's action, and pressed_
 * keeps a second action from running.
 */
#include "host/ads/adapters/StandInAdvert.h"

#include "runtime/input/MouseEvent.h"
#include "runtime/render/Filter.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

constexpr std::uint32_t DIM_COLOR = 0x0B0806;
constexpr double DIM_ALPHA = 0.62;
constexpr std::uint32_t CARD_TOP = 0x3A2A1E;
constexpr std::uint32_t CARD_BOTTOM = 0x1E1510;
constexpr std::uint32_t RIM_COLOR = 0xC9A45A;
constexpr std::uint32_t TITLE_COLOR = 0xF3DCA0;
constexpr std::uint32_t NAME_COLOR = 0xFFFFFF;
constexpr std::uint32_t NOTE_COLOR = 0xD8C7A6;
constexpr std::uint32_t BUTTON_TOP = 0xE2BD6B;
constexpr std::uint32_t BUTTON_BOTTOM = 0xA57A32;
constexpr std::uint32_t BUTTON_TEXT = 0x2A1C10;
constexpr double CORNER = 26;
constexpr double PADDING = 24;
// Two buttons with their gap take 196 + 24 + 196 = 416 of the card's 480 units. A third would need
// 636 and stick out on both sides.
constexpr double BUTTON_WIDTH = 196;
constexpr double BUTTON_GAP = 24;
constexpr double BUTTON_HEIGHT = 46;
constexpr std::string_view TITLE_FONT = "BelweC";
constexpr std::string_view BODY_FONT = "Arial";

}  // namespace

StandInAdvert::StandInAdvert(ServiceParts parts, std::string network, std::string kind, std::vector<Button> buttons)
    : parts_(std::move(parts)), network_(std::move(network)), kind_(std::move(kind)), buttons_(std::move(buttons))
{
    setName("standInAdvert");
}

// Hands over to the main constructor with a single button, so both forms share the same drawing
// and press handling.
StandInAdvert::StandInAdvert(ServiceParts parts, std::string network, std::string kind, std::function<void()> closed)
    : StandInAdvert(std::move(parts), std::move(network), std::move(kind),
                    std::vector<Button>{{std::string(CLOSE), "Close", std::move(closed)}})
{
}

// The base class goes first, then the drawing, which adds children to this sprite and so waits
// until it has been created.
void StandInAdvert::created()
{
    Sprite::created();
    build();
}

void StandInAdvert::build()
{
    const double width = parts_.stage.stageWidth();
    const double height = parts_.stage.stageHeight();
    // The fill covers the whole stage and lies beneath the card, as it is drawn on this sprite
    // itself and the card is a child.
    graphics().beginFill(DIM_COLOR, DIM_ALPHA);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();

    card_ = runtime::make<runtime::Sprite>();
    card_->setName("standInCard");
    auto& panel = card_->graphics();
    panel.lineStyle(3, RIM_COLOR);
    panel.beginGradientFill(
        {runtime::GradientKind::Linear, {{0, CARD_TOP, 1}, {1, CARD_BOTTOM, 1}}, {0, 0}, {0, CARD_HEIGHT}, 0});
    panel.drawRoundRect(0, 0, CARD_WIDTH, CARD_HEIGHT, CORNER, CORNER);
    panel.endFill();
    panel.lineStyle(1, RIM_COLOR, 0.45);
    panel.moveTo(PADDING, 66);
    panel.lineTo(CARD_WIDTH - PADDING, 66);
    card_->setFilters({runtime::DropShadowFilter{8, 90, 0x000000, 0.55, 18, 18, 1, 2}});
    // Centres the card; on a stage of 960 by 640 it lands at 240, 185. A stage smaller than the
    // card gives negative positions, and the card is cut off evenly on both sides.
    card_->setPosition((width - CARD_WIDTH) / 2, (height - CARD_HEIGHT) / 2);
    addChild(card_);

    // The heights are laid out by hand around the line drawn at 66: the kind ends at 56, the
    // network's name runs from 82 to 128, the note from 136 to 160, and the buttons begin at 200.
    addText("standInKind", kind_, TITLE_FONT, 22, TITLE_COLOR, 22, 34);
    addText("standInNetwork", network_, TITLE_FONT, 34, NAME_COLOR, 82, 46);
    addText("standInNote", "A stand-in: no advertising network is reached", BODY_FONT, 15, NOTE_COLOR, 136, 24);

    const auto count = static_cast<double>(buttons_.size());
    // Centres the row of buttons. With one the start is (480 - 196) / 2 = 142; with two it is (480
    // - 392 - 24) / 2 = 32, and the second stands at 252.
    double x = (CARD_WIDTH - count * BUTTON_WIDTH - (count - 1) * BUTTON_GAP) / 2;
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        addButton(index, x);
        x += BUTTON_WIDTH + BUTTON_GAP;
    }
}

// Needs card_ to exist already, since the button becomes its child.
void StandInAdvert::addButton(std::size_t index, double x)
{
    const auto& spec = buttons_[index];
    auto button = runtime::make<runtime::Sprite>();
    button->setName(spec.name);
    button->setHandCursor(true);
    auto& face = button->graphics();
    face.lineStyle(2, 0x5A3D18);
    face.beginGradientFill(
        {runtime::GradientKind::Linear, {{0, BUTTON_TOP, 1}, {1, BUTTON_BOTTOM, 1}}, {0, 0}, {0, BUTTON_HEIGHT}, 0});
    face.drawRoundRect(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_HEIGHT / 2, BUTTON_HEIGHT / 2);
    face.endFill();
    button->setPosition(x, CARD_HEIGHT - BUTTON_HEIGHT - PADDING);
    // Without fonts the button is still drawn and can be pressed; it merely has no words on it.
    if (parts_.fonts) {
        auto label = runtime::make<runtime::TextField>(parts_.fonts);
        label->setName(spec.name + "Label");
        label->setSelectable(false);
        label->setMouseEnabled(false);
        runtime::TextFormat format;
        format.font = std::string(TITLE_FONT);
        format.size = 20;
        format.color = BUTTON_TEXT;
        format.align = runtime::TextAlign::Center;
        label->setDefaultFormat(format);
        label->setBoxSize({BUTTON_WIDTH, BUTTON_HEIGHT});
        label->setText(spec.label);
        // The height of the text is known once format, box and text are set, so this comes after
        // them. A text 24 high would start at (46 - 24) / 2 = 11.
        label->setPosition(0, (BUTTON_HEIGHT - label->textHeight()) / 2);
        button->addChild(label);
    }
    // The index stays valid because buttons_ keeps its size after construction; press() empties an
    // action but removes no entry.
    button->listen(runtime::MouseEvents::CLICK, this, [this, index] { press(index); });
    card_->addChild(button);
}

// Adds a centred line of text across the card between its paddings. Without fonts it adds nothing,
// and the card stays blank but usable.
void StandInAdvert::addText(std::string_view name, std::string_view text, std::string_view font, double size,
                            std::uint32_t color, double y, double height)
{
    if (!parts_.fonts) {
        return;
    }
    auto field = runtime::make<runtime::TextField>(parts_.fonts);
    field->setName(std::string(name));
    field->setSelectable(false);
    field->setMouseEnabled(false);
    runtime::TextFormat format;
    format.font = std::string(font);
    format.size = size;
    format.color = color;
    format.align = runtime::TextAlign::Center;
    field->setDefaultFormat(format);
    field->setBoxSize({CARD_WIDTH - 2 * PADDING, height});
    field->setText(text);
    field->setPosition(PADDING, y);
    card_->addChild(field);
}

void StandInAdvert::show()
{
    parts_.addOnTop(self<StandInAdvert>());
}

// Does nothing when the advert is not on the stage, so it may be called twice. Removal can drop
// the last reference, so no member is touched after it.
void StandInAdvert::dismiss()
{
    if (parent()) {
        parent()->removeChild(*this);
    }
}

void StandInAdvert::press(std::size_t index)
{
    // Kept alive to the end of the call: taking it off the stage may drop the last hold on it.
    const auto keep = self<StandInAdvert>();
    // Comes before the check below, so an advert shown again after a press can still be closed,
    // though no action runs then.
    dismiss();
    if (pressed_) {
        return;
    }
    // Set before the action runs, so a press that the action itself sets off is ignored.
    pressed_ = true;
    // Moving the action out lets whatever it captured go when this call ends; an empty action is
    // simply skipped.
    if (auto pressed = std::move(buttons_[index].pressed)) {
        pressed();
    }
}

}  // namespace host
