/*
 * Gives layouts the entry types the base scene does not build: text pages, named fields, the
 * avatar and a tap catcher. unknownType() sends each entry to its helper by type, and the helpers
 * fill pages_, the named graphics and catches_. report() serves subclasses that pass their clicks
 * on to the game's bus.
 */
#include "games/screens/LayoutScreen.h"

#include "games/core/Button.h"
#include "games/core/Game.h"
#include "games/screens/MainItem.h"
#include "games/screens/ScreenSet.h"
#include "runtime/display/Shape.h"

namespace games {
namespace {

namespace Types {
constexpr std::string_view PAGE = "text";
constexpr std::string_view FIELD = "field";
constexpr std::string_view AVATAR = "avatar";
constexpr std::string_view CATCHER = "catcher";
}  // namespace Types

constexpr const char* LINE = "multi";

/// The catcher reaches this far past every edge of the stage, wherever its screen stands.
constexpr double CATCHER_REACH = 4096;

}  // namespace

LayoutScreen::LayoutScreen(ScreenSet& screens, std::string_view layout)
    : BaseScene(screens.game(), screens.layout(layout)), screens_(screens)
{
}

void LayoutScreen::created()
{
    BaseScene::created();
    // Set after the base has run, so that a catcher added by then counts; a screen without one
    // does not take the mouse itself.
    setMouseEnabled(catches_);
}

Text* LayoutScreen::field(std::string_view name) const
{
    // Callers test for null, since a layout need not have a text of this name.
    return graphicAs<Text>(name);
}

Text::Style LayoutScreen::styleOf(const pugi::xml_node& node)
{
    // Bold is on for the exact word "true"; a value such as "1" leaves it off.
    return Text::Style{.font = runtime::xmlText(node, "font"),
                       .size = runtime::xmlNumber(node, "size"),
                       .width = runtime::xmlNumber(node, "width"),
                       .color = static_cast<std::uint32_t>(runtime::xmlNumber(node, "color")),
                       .align = alignFrom(runtime::xmlText(node, "align")),
                       .bold = runtime::xmlText(node, "bold") == "true"};
}

runtime::Ref<runtime::DisplayObject> LayoutScreen::unknownType(const AssetEntry& asset, bool symbolFound)
{
    if (asset.type == Types::PAGE) {
        addPage(asset);
    } else if (asset.type == Types::FIELD) {
        // A field is returned to the caller instead of being added here. The other branches do
        // their work in place and fall through to the base's answer for the same entry.
        return makeField(asset);
    } else if (asset.type == Types::AVATAR) {
        if (MainItem* avatar = screens_.avatar()) {
            avatar->setUpMainItem(*this);
        }
    } else if (asset.type == Types::CATCHER) {
        addCatcher();
    }
    return BaseScene::unknownType(asset, symbolFound);
}

void LayoutScreen::report(const ButtonClick& click)
{
    const auto control = click.control.lock();
    // A Button already reports on the bus itself, so passing its click on would make listeners act
    // twice. A click whose control has gone is dropped.
    if (!control || dynamic_cast<const Button*>(control.get())) {
        return;
    }
    postData(game().bus(), CustomEvents::BUTTON_CLICKED, click);
}

void LayoutScreen::addPage(const AssetEntry& asset)
{
    // A page numbered other than 0 waits for the click-through; the number is only a flag.
    const bool hidden = runtime::xmlUnsigned(asset.node, "clickCount") != 0;
    TextPageFields page;
    for (const pugi::xml_node line : asset.node.children(LINE)) {
        Text::Style style = styleOf(line);
        // Page texts are drawn bold whatever the layout says.
        style.bold = true;
        auto text = runtime::make<Text>(game().fonts(), runtime::xmlText(line, "info"), std::move(style));
        text->setPosition(runtime::xmlNumber(line, "pX"), runtime::xmlNumber(line, "pY"));
        text->setVisible(!hidden);
        addChild(text);
        // Each text is both a child of the screen, to be drawn, and part of its page, so that the
        // page can be shown or hidden as one.
        page.push_back(text);
    }
    // A page without lines is stored too, which keeps page positions in step with the layout. The
    // hook gets the stored page, not the local one.
    pages_.push_back(page);
    pageAdded(pages_.back());
}

runtime::Ref<runtime::DisplayObject> LayoutScreen::makeField(const AssetEntry& asset)
{
    auto text = runtime::make<Text>(game().fonts(), runtime::xmlText(asset.node, "info"), styleOf(asset.node));
    text->setName(asset.name);
    // Entered under the entry's name, the key by which field() looks a text up.
    enter(asset.name, text);
    return text;
}

void LayoutScreen::addCatcher()
{
    catches_ = true;
    auto cover = runtime::make<runtime::Shape>();
    cover->setName("catcher");
    // Clear but there: a tap on it is a tap on this screen, and goes no further down.
    cover->graphics().beginFill(0x000000, 0);
    // The rectangle runs from -4096 to 4096 on both axes, 8192 units a side, so it still covers
    // the stage when the screen is not at the origin.
    cover->graphics().drawRect(-CATCHER_REACH, -CATCHER_REACH, 2 * CATCHER_REACH, 2 * CATCHER_REACH);
    addChild(cover);
}

}  // namespace games
