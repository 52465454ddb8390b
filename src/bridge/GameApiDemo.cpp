/*
 * Runs a small on-screen bridge session. Construction makes the bridge, but the API object exists
 * only once the sprite has joined a stage, when the listeners go on and the game half of the
 * handshake is sent. Each message heard is written as a line, and the container-ready message also
 * brings up the buttons. A click then writes its own line before it calls the matching API
 * request.
 */
#include "bridge/GameApiDemo.h"

#include "bridge/ZKGameEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace bridge {

namespace {

constexpr std::uint32_t BACKDROP_COLOUR = 0xF4F1E8;
constexpr std::uint32_t BUTTON_COLOUR = 0x3C6E91;
constexpr std::uint32_t BUTTON_TEXT_COLOUR = 0xFFFFFF;
constexpr std::uint32_t OUTPUT_COLOUR = 0x202020;
constexpr double WIDTH = 1024;
constexpr double HEIGHT = 600;
constexpr double MARGIN = 20;
constexpr double BUTTON_WIDTH = 140;
constexpr double BUTTON_HEIGHT = 40;
constexpr double BUTTON_GAP = 20;
constexpr double BUTTON_TEXT_TOP = 10;
constexpr double TEXT_SIZE = 16;

}  // namespace

GameApiDemo::GameApiDemo(std::shared_ptr<const runtime::FontLibrary> fonts)
    : fonts_(std::move(fonts)), bridge_(std::make_shared<BridgeClass>())
{
    setName("gameApiDemo");
}

EntryInstance GameApiDemo::make(const EntryContext& context)
{
    // Each call makes a new demo with its own bridge, so no state carries over between loads. The
    // empty third field means the demo supplies no unload step.
    auto demo = runtime::make<GameApiDemo>(context.fonts);
    return {demo, demo->bridgeClass(), {}};
}

void GameApiDemo::created()
{
    auto backdrop = runtime::make<runtime::Shape>();
    backdrop->graphics().beginFill(BACKDROP_COLOUR);
    backdrop->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    addChild(backdrop);
    // Without fonts `output_` stays null; `write` checks for that and still keeps its lines.
    if (fonts_) {
        output_ = runtime::make<runtime::TextField>(fonts_);
        runtime::TextFormat format;
        format.font = "Arial";
        format.size = TEXT_SIZE;
        format.color = OUTPUT_COLOUR;
        output_->setDefaultFormat(format);
        output_->setWordWrap(true);
        // With these sizes the box is 984 by 500 and starts at y 80, below the button row, so it
        // ends at 580 and leaves a margin of 20.
        output_->setBoxSize({WIDTH - 2 * MARGIN, HEIGHT - 3 * MARGIN - BUTTON_HEIGHT});
        output_->setPosition(MARGIN, MARGIN * 2 + BUTTON_HEIGHT);
        output_->setName("output");
        addChild(output_);
    }
    listen(runtime::DisplayEvents::ADDED_TO_STAGE, this, [this] { joinStage(); });
}

void GameApiDemo::joinStage()
{
    // Being added to a stage again must not create a second API object or register the listeners
    // twice.
    if (joined_) {
        return;
    }
    joined_ = true;
    api_ = bridge_->create(stage(), GAME_ID);
    // Listeners go on before `gameReady`, so that a message raised during that call is heard too.
    for (const auto word : ZKGameEvent::RAISED) {
        api_->addEventListener(word, this, &GameApiDemo::heard);
    }
    write("bridge made for " + std::string(GAME_ID) + "; game ready");
    bridge_->gameReady();
}

void GameApiDemo::heard(runtime::Event& event)
{
    write("heard " + event.type());
    if (event.type() == ZKGameEvent::CONTAINER_READY) {
        showButtons();
    }
}

void GameApiDemo::write(const std::string& line)
{
    lines_.push_back(line);
    if (output_) {
        // The line break goes before each line but the first, so the text never ends in an empty
        // line.
        output_->appendText((lines_.size() > 1 ? "\n" : "") + line);
    }
}

void GameApiDemo::showButtons()
{
    // A repeated container-ready message would otherwise stack a second set of buttons on the
    // first.
    if (buttonsShown_) {
        return;
    }
    buttonsShown_ = true;
    addButton("ReqPause", MARGIN, &ZKGameAPI::requestPause);
    // The left edges step by 160, a button and its gap: 20, 180 and 340.
    addButton("ReqResume", MARGIN + BUTTON_WIDTH + BUTTON_GAP, &ZKGameAPI::requestResume);
    addButton("moreGames", MARGIN + 2 * (BUTTON_WIDTH + BUTTON_GAP), &ZKGameAPI::showMoreGames);
}

void GameApiDemo::addButton(std::string_view label, double x, void (ZKGameAPI::*request)())
{
    auto button = runtime::make<runtime::Sprite>();
    button->setName(std::string(label));
    button->setPosition(x, MARGIN);
    auto face = runtime::make<runtime::Shape>();
    face->graphics().beginFill(BUTTON_COLOUR);
    face->graphics().drawRect(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT);
    button->addChild(face);
    if (fonts_) {
        auto text = runtime::make<runtime::TextField>(fonts_);
        runtime::TextFormat format;
        format.font = "Arial";
        format.size = TEXT_SIZE;
        format.color = BUTTON_TEXT_COLOUR;
        format.align = runtime::TextAlign::Center;
        text->setDefaultFormat(format);
        text->setBoxSize({BUTTON_WIDTH, BUTTON_HEIGHT});
        text->setPosition(0, BUTTON_TEXT_TOP);
        text->setText(label);
        // The label must not take the mouse itself, so that clicks over it go to the button.
        text->setMouseEnabled(false);
        button->addChild(text);
    }
    button->listen(runtime::MouseEvents::CLICK, this, [this, label = std::string(label), request] {
        write("asks " + label);
        // The local reference keeps the API object alive through the request, even if handling it
        // leads to `api_` being released.
        auto api = api_;
        ((*api).*request)();
    });
    addChild(button);
}

}  // namespace bridge
