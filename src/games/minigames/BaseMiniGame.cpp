/*
 * Turns the asset list into display objects and reports a mini-game that lacks art. Entries are
 * taken in list order: each is built, given a parent if it has none, then placed and scaled. Names
 * of missing art gather in one string while the list is built, and the report waits until the end,
 * so a single message can name several. The report is a delayed call among the scene's tweens, so
 * destroying the mini-game withdraws it if it is still pending.
 */
#include "games/minigames/BaseMiniGame.h"

#include <fmt/format.h>

#include "games/core/AssetTypes.h"
#include "games/core/Button.h"
#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "runtime/modules/Symbols.h"

namespace games {
namespace {

constexpr std::string_view DECO_LAYER = "_decoLayer";
constexpr std::string_view BUTTON_LAYER = "_buttonLayer";

}  // namespace

BaseMiniGame::BaseMiniGame(MiniGameSetup setup, AssetList assets)
    : BaseScene(setup.game, std::move(assets)), table_(setup.table), tutorials_(std::move(setup.tutorials)),
      tweens_(setup.game.tweens()), reports_(setup.game, setup.table, *this)
{
}

// Names are joined in order: "a" and then "b" give "a, b". Before the list is built this only
// takes notes, and `createScene` starts the report; afterwards the first call starts it. Later
// calls start no second one, but their names still appear if they come before the delayed call
// runs, since it reads the string only then.
void BaseMiniGame::missing(std::string_view what)
{
    missing_ += missing_.empty() ? "" : ", ";
    missing_ += what;
    const bool told = broken_;
    broken_ = true;
    if (built_ && !told) {
        tellBroken();
    }
}

void BaseMiniGame::tellBroken()
{
    // Told a moment later, once whoever made the mini-game holds it.
    tweens_.after(0, [this] { reports_.cannotPlay(fmt::format("A mini-game cannot be played without {}", missing_)); });
}

// Any other layer name, or none, leaves the object in the scene itself.
runtime::Container& BaseMiniGame::containerOf(const AssetEntry& asset)
{
    const std::string_view layer = asset.node.attribute("layer").as_string();
    if (layer == DECO_LAYER) {
        return decoLayer();
    }
    if (layer == BUTTON_LAYER) {
        return buttonLayer();
    }
    return *this;
}

runtime::Ref<runtime::DisplayObject> BaseMiniGame::build(const AssetEntry& asset)
{
    runtime::Symbols& symbols = game().symbols();
    const bool found = symbols.has(asset.name);
    // These four types cannot be made without their symbol. The main button is not among them, as
    // its picture comes through `pictureOf`, and other types are left to the hook, which is told
    // whether a symbol was found.
    const bool plain = asset.type == AssetTypes::SPRITE || asset.type == AssetTypes::STATE_BUTTON ||
                       asset.type == AssetTypes::PART || asset.type == AssetTypes::PICTURE;
    if (plain && !found) {
        missing(asset.name);
        return nullptr;
    }
    if (asset.type == AssetTypes::SPRITE || asset.type == AssetTypes::PART) {
        auto sprite = spriteOf(symbols, asset.name);
        sprite->setName(asset.name);
        // A part is not entered or shown. The two pushes belong together, since they keep part and
        // point at the same index, and the null return makes `createScene` pass over it.
        if (asset.type == AssetTypes::PART) {
            parts_.push_back(sprite);
            resolvedPos_.push_back({asset.pX, asset.pY});
            return nullptr;
        }
        enter(asset.name, sprite);
        return sprite;
    }
    if (asset.type == AssetTypes::STATE_BUTTON) {
        auto button = symbols.button(asset.name);
        button->setName(asset.btnName);
        button->setHandCursor(true);
        wireClicks(*button);
        enter(asset.btnName, button);
        return button;
    }
    if (asset.type == AssetTypes::PICTURE) {
        auto bitmap = symbols.bitmap(asset.name);
        enter(asset.name, bitmap);
        return bitmap;
    }
    if (asset.type == AssetTypes::MAIN_BUTTON) {
        auto button = runtime::make<Button>(game(), pictureOf(symbols, asset.name), true);
        button->setName(asset.btnName);
        if (asset.label) {
            const ButtonLabel& label = *asset.label;
            button->addText(label.text, AssetTypes::BUTTON_LABEL,
                            Text::Style{.font = label.font,
                                        .size = static_cast<double>(label.size),
                                        .width = label.width,
                                        .color = label.color,
                                        .align = alignFrom(label.align)},
                            {label.x, label.y});
        }
        enter(asset.btnName, button);
        return button;
    }
    return unknownType(asset, found);
}

void BaseMiniGame::createScene()
{
    for (const AssetEntry& asset : assets().entries()) {
        const auto object = build(asset);
        if (!object) {
            continue;
        }
        // An object that the hook has already put somewhere keeps that parent, and the position
        // set below then counts in that parent's coordinates.
        if (!object->parent()) {
            containerOf(asset).addChild(object);
        }
        object->setPosition(asset.pX, asset.pY);
        object->setScaleX(asset.sX);
        object->setScaleY(asset.sY);
    }
    // This runs before `built_` is set, so art found missing here joins the same report instead of
    // starting its own.
    graphicsAdded();
    built_ = true;
    if (broken_) {
        tellBroken();
    }
}

void BaseMiniGame::alphaTween(runtime::DisplayObject& object, double alpha, double seconds, double delay, bool remove)
{
    runtime::TweenOptions options;
    options.delay = delay;
    options.overwrite = runtime::Overwrite::none;
    if (remove) {
        // The weak reference keeps the callback from holding the object alive; if it has gone by
        // the end of the fade, nothing is removed.
        runtime::Weak<runtime::DisplayObject> target = object.self<runtime::DisplayObject>();
        options.onComplete = [target] {
            if (const auto faded = target.lock()) {
                faded->removeFromParent();
            }
        };
    }
    tweens_.to(object, seconds, {.alpha = alpha}, std::move(options));
}

void BaseMiniGame::destroy()
{
    tweens_.stopAll();
    BaseScene::destroy();
}

}  // namespace games
