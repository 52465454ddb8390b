/*
 * Builds the console from a log field, a status line and a row of command buttons, and places them
 * on a stage borrowed from the platform. The log field is made before the window is requested, so
 * logging works even where no window opens. Without fonts there is no field, and logged lines are
 * dropped. Buttons draw themselves from their command's label and run that command on a click.
 */
#include "host/hub/TestHarness.h"

#include "host/hub/Host.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

namespace host {

namespace {

constexpr double CONSOLE_TEXT_SIZE = 10;
constexpr double STATUS_TEXT_SIZE = 16;
constexpr double STATUS_WIDTH = 1024;
constexpr double BOX_GROWTH = 1.2;
constexpr double CORNER_SHARE = 0.4;
constexpr double LABEL_INSET = 0.1;
constexpr double SHADOW_OFFSET = 2;
constexpr double OUTLINE = 2;
constexpr std::uint32_t OUTLINE_COLOR = 0x1C501B;
constexpr std::uint32_t SHADOW_COLOR = 0x2D2D2D;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
constexpr std::uint32_t CONSOLE_BORDER = 0x000000;

/// The button's bar: a bright top edge, a pale face and a dark lower lip.
const std::vector<runtime::GradientStop> BAR_STOPS = {
    {0.0, 0x3DA745}, {15.0 / 255, 0xC6E8C4}, {130.0 / 255, 0xB4E1B3}, {135.0 / 255, 0x40913C}, {1.0, 0x276128},
};

// Counts characters rather than bytes: "é" is stored as C3 A9, of which the second is a
// continuation byte, so the answer is 1.
int codePoints(std::string_view text)
{
    int count = 0;
    for (const char each : text) {
        // Continuation bytes of UTF-8 start with the bits 10.
        if ((static_cast<unsigned char>(each) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

runtime::Ref<runtime::TextField> label(const std::shared_ptr<const runtime::FontLibrary>& fonts, std::string_view text,
                                       std::uint32_t color)
{
    auto field = runtime::make<runtime::TextField>(fonts);
    runtime::TextFormat format;
    format.font = "Arial";
    format.size = SimpleButton::LABEL_SIZE;
    format.color = color;
    field->setDefaultFormat(format);
    field->setAutoSize(runtime::AutoSize::Left);
    field->setText(text);
    // With the mouse off, a click on the text reaches the button beneath it.
    field->setMouseEnabled(false);
    return field;
}

}  // namespace

SimpleButton::SimpleButton(std::shared_ptr<ICommand> command, std::shared_ptr<const runtime::FontLibrary> fonts)
    : cmd_(std::move(command)), fonts_(std::move(fonts))
{
}

void SimpleButton::created()
{
    const std::string text = cmd_->getLabel();
    auto shadow = label(fonts_, text, SHADOW_COLOR);
    auto front = label(fonts_, text, LABEL_COLOR);
    // The bar is sized from the label. A label of 100 by 20 gives a bar of 120 by 24 with a corner
    // value of 8, and the text at (10, 2) has equal margins on opposite sides.
    const auto size = front->boxSize();
    auto bar = runtime::make<runtime::Shape>();
    auto& graphics = bar->graphics();
    graphics.lineStyle(OUTLINE, OUTLINE_COLOR);
    runtime::Gradient gradient;
    gradient.stops = BAR_STOPS;
    gradient.start = {0, 0};
    gradient.end = {0, size.height * BOX_GROWTH};
    graphics.beginGradientFill(gradient);
    graphics.drawRoundRect(0, 0, size.width * BOX_GROWTH, size.height * BOX_GROWTH, size.height * CORNER_SHARE);
    addChild(bar);
    front->setPosition(size.width * LABEL_INSET, size.height * LABEL_INSET);
    // The shadow sits 2 left of and 2 below the front text, and is added first so that the front
    // text covers it.
    shadow->setPosition(front->x() - SHADOW_OFFSET, front->y() + SHADOW_OFFSET);
    addChild(shadow);
    addChild(front);
    setName(text);
    setHandCursor(true);
    listen(runtime::MouseEvents::CLICK, this, [this] { cmd_->execute(); });
}

// Answers the number of buttons so far. A button added after attach is not on the parent until
// attach runs again.
std::size_t ButtonLayout::addButton(runtime::Ref<SimpleButton> button)
{
    buttons_.push_back(std::move(button));
    return buttons_.size();
}

void ButtonLayout::attach(runtime::Container& parent)
{
    for (const auto& button : buttons_) {
        parent.addChild(button);
    }
    parent_ = &parent;
}

void ButtonLayout::layout()
{
    // With the left edge at 0, padding 4 and widths 120 and 80, the buttons start at 4 and 128,
    // and a third would start at 212. The widths must be final before this runs.
    double x = rect_.x;
    const double y = rect_.y + padding_;
    for (const auto& button : buttons_) {
        x += padding_;
        button->setPosition(x, y);
        x += button->width();
    }
}

TestHarness::TestHarness(Host& host) : host_(host) {}

// The platform owns the stage and can keep it after the harness goes, so the harness takes its
// display objects off. The platform must therefore still be alive here.
TestHarness::~TestHarness()
{
    if (window_) {
        window_->removeChildren();
    }
}

const std::vector<runtime::Ref<SimpleButton>>& TestHarness::buttons() const
{
    // A shared empty list keeps the returned reference valid when no layout was made.
    static const std::vector<runtime::Ref<SimpleButton>> none;
    return layout_ ? layout_->buttons() : none;
}

void TestHarness::createConsole(const std::vector<std::shared_ptr<ICommand>>& commands)
{
    const auto& fonts = host_.env.fonts;
    if (!fonts) {
        return;
    }
    txtConsole_ = runtime::make<runtime::TextField>(fonts);
    runtime::TextFormat format;
    format.font = "Arial";
    format.size = CONSOLE_TEXT_SIZE;
    txtConsole_->setDefaultFormat(format);
    txtConsole_->setMultiline(true);
    txtConsole_->setWordWrap(true);
    txtConsole_->setBorder(CONSOLE_BORDER);
    txtConsole_->setBoxSize({LOG_SIZE, LOG_SIZE});
    txtConsole_->setPosition(LOG_MARGIN, LOG_MARGIN);
    txtConsole_->setText("[Sandbox Start]");

    window_ = host_.env.platform.openConsoleWindow("Glimmerhall console", WINDOW_WIDTH, WINDOW_HEIGHT);
    if (!window_) {
        return;  // the log still takes every line; nothing shows it
    }
    window_->setScaleMode(runtime::ScaleMode::NoScale);
    window_->setAlign(runtime::StageAlign::TopLeft);

    uiContainer_ = runtime::make<runtime::Sprite>();
    uiContainer_->setName("consoleControls");
    txtStatus_ = runtime::make<runtime::TextField>(fonts);
    runtime::TextFormat status;
    status.font = "Arial";
    status.size = STATUS_TEXT_SIZE;
    status.bold = true;
    txtStatus_->setDefaultFormat(status);
    txtStatus_->setText("Ready");
    txtStatus_->setBoxSize({STATUS_WIDTH, txtStatus_->textHeight() + 2 * runtime::TextField::GUTTER});
    uiContainer_->addChild(txtStatus_);

    const double statusHeight = txtStatus_->boxSize().height;
    layout_ = std::make_unique<ButtonLayout>(
        runtime::Rect{0, statusHeight, STATUS_WIDTH, CONTROLS_HEIGHT - statusHeight}, BUTTON_PADDING);
    for (const auto& command : commands) {
        layout_->addButton(runtime::make<SimpleButton>(command, fonts));
    }
    layout_->attach(*uiContainer_);
    layout_->layout();
    uiContainer_->setY(LOG_MARGIN + LOG_SIZE);
    window_->addChild(uiContainer_);
    window_->addChild(txtConsole_);
    // Filled, it comes in front of the app's window, which opened first.
    host_.env.platform.raiseConsoleWindow();
}

void TestHarness::log(const std::string& message, int level)
{
    if (!txtConsole_) {
        return;
    }
    // The range is measured in code points, before and after the append. After the 15 characters
    // of "[Sandbox Start]", an error "é" adds a line break and one character, so 15 to 17 is
    // formatted; byte counts would give 18.
    const int begin = codePoints(txtConsole_->text());
    txtConsole_->appendText("\n" + message);
    if (level != 0) {
        runtime::TextStyle error;
        error.font = "Arial";
        error.size = STATUS_TEXT_SIZE;
        error.color = ERROR_COLOR;
        error.bold = true;
        txtConsole_->setFormat(error, begin, codePoints(txtConsole_->text()));
    }
}

}  // namespace host
