/*
 * Builds the card from the back to the front: a shade drawn on the card itself, a centred plate as
 * its child, then title, text and a row of buttons as children of the plate. The constructor only
 * stores its arguments, and created() reads them to lay everything out once. Each button holds its
 * own copy of its action, and a click goes through close() before that action runs.
 */
#include "host/ads/adquill/AdquillCard.h"

#include "runtime/input/MouseEvent.h"

namespace host {

namespace {
constexpr std::uint32_t SHADE_COLOR = 0x000000;
constexpr double SHADE_ALPHA = 0.55;
constexpr std::uint32_t PLATE_COLOR = 0x1E2A36;
constexpr std::uint32_t RIM_COLOR = 0x7FC4E8;
constexpr std::uint32_t TITLE_COLOR = 0xFFFFFF;
constexpr std::uint32_t TEXT_COLOR = 0xCFE4F2;
constexpr std::uint32_t BUTTON_COLOR = 0x2F7FB0;
constexpr std::uint32_t BUTTON_RIM_COLOR = 0xBFE6FF;
constexpr double CORNER = 18;
constexpr double TITLE_SIZE = 40;
constexpr double TEXT_SIZE = 19;
constexpr double LABEL_SIZE = 20;
constexpr double PADDING = 24;
constexpr double BUTTON_GAP = 28;
constexpr std::string_view FONT = "Arial";
}  // namespace

AdquillCard::AdquillCard(std::shared_ptr<const runtime::FontLibrary> fonts, runtime::Size stage, std::string what,
                         std::vector<Choice> choices)
    : fonts_(std::move(fonts)), stage_(stage), what_(std::move(what)), choices_(std::move(choices))
{
    setName("adquillCard");
}

void AdquillCard::created()
{
    Sprite::created();
    // The shade takes every tap meant for what lies beneath, as the real advert would.
    auto& shade = graphics();
    shade.beginFill(SHADE_COLOR, SHADE_ALPHA);
    shade.drawRect(0, 0, stage_.width, stage_.height);
    shade.endFill();

    // Centres the plate on the stage: for a stage of 800 by 600, left is (800 - 560) / 2 = 120 and
    // top is (600 - 264) / 2 = 168. Everything added to the plate below is placed relative to this
    // corner.
    const double left = (stage_.width - WIDTH) / 2;
    const double top = (stage_.height - HEIGHT) / 2;
    plate_ = runtime::make<runtime::Sprite>();
    auto& plate = plate_;
    plate->setName("adquillPlate");
    plate->graphics().lineStyle(3, RIM_COLOR);
    plate->graphics().beginFill(PLATE_COLOR);
    plate->graphics().drawRoundRect(0, 0, WIDTH, HEIGHT, CORNER, CORNER);
    plate->graphics().endFill();
    plate->setPosition(left, top);
    addChild(plate);
    // Without a font library the card is just the shade and the bare plate. Leaving here also
    // means that text() and addButton() run only with fonts_ set.
    if (!fonts_) {
        return;
    }

    auto title = text("adquillTitle", TITLE_SIZE, TITLE_COLOR, true);
    title->setText("Adquill");
    title->setBoxSize({WIDTH - 2 * PADDING, TITLE_SIZE * 1.4});
    title->setPosition(PADDING, PADDING);
    plate->addChild(title);

    auto body = text("adquillText", TEXT_SIZE, TEXT_COLOR, false);
    body->setMultiline(true);
    body->setWordWrap(true);
    body->setText(what_ + "\nA stand-in: no real advert network is reached.");
    body->setBoxSize({WIDTH - 2 * PADDING, TEXT_SIZE * 3.2});
    // The text starts at 24 + 64 = 88 and its box is 60.8 high, so it ends near 149, clear of the
    // buttons that start at 264 - 24 - 52 = 188.
    body->setPosition(PADDING, PADDING + TITLE_SIZE * 1.6);
    plate->addChild(body);

    // Counted as a double so that count - 1 cannot wrap for an empty list. Two buttons make a row
    // of 2 * 200 + 28 = 428, starting at x = 66 with the second at 294; a single one starts at
    // 180. A third would make the row 656 wide, more than the plate's 560.
    const auto count = static_cast<double>(choices_.size());
    const double row = count * BUTTON_WIDTH + (count - 1) * BUTTON_GAP;
    double x = (WIDTH - row) / 2;
    for (const auto& choice : choices_) {
        addButton(choice, x, HEIGHT - PADDING - BUTTON_HEIGHT);
        x += BUTTON_WIDTH + BUTTON_GAP;
    }
}

runtime::Ref<runtime::TextField> AdquillCard::text(const std::string& name, double size, std::uint32_t color, bool bold)
{
    auto field = runtime::make<runtime::TextField>(fonts_);
    field->setName(name);
    field->setSelectable(false);
    // Keeps a label from taking the click meant for the button beneath it.
    field->setMouseEnabled(false);
    runtime::TextFormat format;
    format.font = std::string(FONT);
    format.size = size;
    format.color = color;
    format.bold = bold;
    format.align = runtime::TextAlign::Center;
    field->setDefaultFormat(format);
    return field;
}

void AdquillCard::addButton(const Choice& choice, double x, double y)
{
    auto button = runtime::make<runtime::Sprite>();
    button->setName(choice.name);
    button->graphics().lineStyle(2, BUTTON_RIM_COLOR);
    button->graphics().beginFill(BUTTON_COLOR);
    button->graphics().drawRoundRect(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_HEIGHT / 2, BUTTON_HEIGHT / 2);
    button->graphics().endFill();
    button->setPosition(x, y);
    auto label = text(choice.name + "Label", LABEL_SIZE, TITLE_COLOR, true);
    label->setText(choice.label);
    label->setBoxSize({BUTTON_WIDTH, LABEL_SIZE * 1.5});
    label->setPosition(0, (BUTTON_HEIGHT - LABEL_SIZE * 1.5) / 2);
    button->addChild(label);
    // The action is captured by value, so it does not depend on choices_ once the card is closed.
    // An empty action is allowed: the button then only closes the card.
    button->listen(runtime::MouseEvents::CLICK, this, [this, chosen = choice.chosen] {
        close();
        if (chosen) {
            chosen();
        }
    });
    plate_->addChild(button);
}

void AdquillCard::close()
{
    // A card that is not on display has no parent, so closing it again does nothing.
    if (parent()) {
        parent()->removeChild(*this);
    }
}

}  // namespace host
