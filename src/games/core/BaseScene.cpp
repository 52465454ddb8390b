/*
 * Turns a screen's asset list into live objects and takes them down again. `createScene` sends
 * each entry through `build` and then `place`, so objects are added in the order of the list.
 * `build` chooses by type and falls back to the virtual `unknownType`. `graphDic_` links the two
 * ends: lookups by key read it, and `destroy` goes through it to cut the listeners that
 * `wireClicks` left on the objects.
 */
#include "games/core/BaseScene.h"

#include "games/core/AssetTypes.h"
#include "games/core/Button.h"
#include "games/core/Game.h"
#include "games/core/SwitchButton.h"
#include "games/core/SymbolArt.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/modules/Symbols.h"

namespace games {
namespace {

constexpr int FIRST_FRAME = 1;

/// Art that takes no input: clicks pass through it and its children to whatever lies beneath.
void deafen(runtime::DisplayObject& object)
{
    object.setMouseEnabled(false);
    if (auto* container = dynamic_cast<runtime::Container*>(&object)) {
        container->setMouseChildren(false);
    }
}

}  // namespace

BaseScene::BaseScene(Game& game, AssetList assets)
    : game_(game), assets_(std::move(assets)), decoLayer_(runtime::make<runtime::Container>()),
      buttonLayer_(runtime::make<runtime::Container>())
{
    decoLayer_->setName("decoLayer");
    deafen(*decoLayer_);
    buttonLayer_->setName("buttonLayer");
    game_.layers().addChild(decoLayer_);
    game_.layers().addChild(buttonLayer_);
}

// The layers hang in the game's layer container, not under the screen, so they are taken out here
// too for a screen that goes away without `destroy`.
BaseScene::~BaseScene()
{
    decoLayer_->removeFromParent();
    buttonLayer_->removeFromParent();
}

void BaseScene::created()
{
    Sprite::created();
    createScene();
}

runtime::DisplayObject* BaseScene::graphic(std::string_view key) const
{
    const auto found = graphDic_.find(key);
    return found == graphDic_.end() ? nullptr : found->second.get();
}

void BaseScene::enter(const std::string& key, runtime::Ref<runtime::DisplayObject> object)
{
    graphDic_[key] = std::move(object);
}

void BaseScene::wireClicks(runtime::DisplayObject& object)
{
    // The listener is stored on the object it reports, so it holds that object weakly; a strong
    // reference would be a cycle that keeps the object alive.
    runtime::Weak<runtime::DisplayObject> clicked = object.self<runtime::DisplayObject>();
    object.listen(runtime::MouseEvents::CLICK, this, [this, clicked] {
        if (const auto control = clicked.lock()) {
            // The name is read at the click, so a rename after the wiring is what gets reported.
            btnClick(ButtonClick{control->name(), clicked});
        }
    });
}

void BaseScene::createScene()
{
    for (const AssetEntry& asset : assets_.entries()) {
        place(asset, build(asset));
    }
    graphicsAdded();
}

runtime::Ref<runtime::DisplayObject> BaseScene::build(const AssetEntry& asset)
{
    if (asset.type == AssetTypes::MAIN_BUTTON) {
        runtime::Ref<Button> button = prepareMainBtn(asset);
        return button;
    }
    if (asset.type == AssetTypes::SWITCH_BUTTON) {
        runtime::Symbols& symbols = game_.symbols();
        auto toggle = runtime::make<SwitchButton>(game_, symbols.picture(asset.up), symbols.picture(asset.down));
        toggle->setName(asset.btnName);
        enter(asset.btnName, toggle);
        return toggle;
    }
    return buildPlain(asset);
}

runtime::Ref<runtime::DisplayObject> BaseScene::buildPlain(const AssetEntry& asset)
{
    runtime::Symbols& symbols = game_.symbols();
    // Passed on to `unknownType`: an mc whose symbol is missing arrives there with false, while a
    // p whose symbol exists arrives with true.
    const bool found = symbols.has(asset.name);
    runtime::Ref<runtime::DisplayObject> object;
    if (found && asset.type == AssetTypes::SPRITE) {
        object = spriteOf(symbols, asset.name);
        object->setName(asset.name);
        deafen(*object);
    } else if (found && asset.type == AssetTypes::PICTURE) {
        object = symbols.bitmap(asset.name);
    } else if (found && (asset.type == AssetTypes::CLIP || asset.type == AssetTypes::CLIP_BUTTON)) {
        // When this gives null although the symbol exists, `object` stays null and the asset goes
        // to `unknownType` with true.
        if (auto clip = symbols.clip(asset.name)) {
            clip->gotoAndStop(FIRST_FRAME);
            object = clip;
        }
    } else if (found && asset.type == AssetTypes::STATE_BUTTON) {
        object = symbols.button(asset.name);
    } else if (found && asset.type == AssetTypes::SPRITE_BUTTON) {
        object = spriteOf(symbols, asset.name);
    }
    if (!object) {
        // Returns before the naming, wiring and `enter` below, so a hook that wants its object
        // found by key has to enter it itself.
        return unknownType(asset, found);
    }
    if (asset.type == AssetTypes::CLIP) {
        object->setName(asset.name);
        deafen(*object);
    } else if (asset.type == AssetTypes::STATE_BUTTON || asset.type == AssetTypes::SPRITE_BUTTON ||
               asset.type == AssetTypes::CLIP_BUTTON) {
        object->setName(asset.btnName);
        object->setHandCursor(true);
        wireClicks(*object);
    }
    enter(asset.key(), object);
    return object;
}

runtime::Ref<Button> BaseScene::prepareMainBtn(const AssetEntry& asset)
{
    const WidgetStyle& style = game_.table().widgets;
    // The list's own word wins, even when it is false; the game's style decides only for an asset
    // without the attribute.
    const bool centred = asset.adjustPos.value_or(style.layoutButtonsCentred);
    auto button = runtime::make<Button>(game_, pictureOf(game_.symbols(), asset.name), centred);
    button->setName(asset.btnName);
    enter(asset.btnName, button);
    if (asset.sceneNum) {
        button->sceneNum = *asset.sceneNum;
    }
    if (asset.label) {
        const ButtonLabel& label = *asset.label;
        Text::Style text{.font = label.font,
                         .size = static_cast<double>(label.size),
                         .width = label.width,
                         .color = label.color,
                         .align = alignFrom(label.align)};
        if (style.layoutLabelShadow) {
            text.filters.emplace_back(*style.layoutLabelShadow);
        }
        button->addText(label.text, AssetTypes::BUTTON_LABEL, std::move(text), {label.x, label.y});
    }
    // An absent attribute keeps what the button already has, which for a plain `Button` is true
    // here and false for `removeListener`.
    button->windowToDestroy = asset.windowToDestroy.value_or(button->windowToDestroy);
    button->removeListener = asset.removeListener.value_or(button->removeListener);
    button->buttonData.showDialog = asset.showDialog;
    button->buttonData.hoType = asset.hoType;
    button->buttonData.memoCount = asset.memoCount;
    if (style.screenHearsLayoutButtons) {
        wireClicks(*button);
    }
    return button;
}

runtime::Ref<runtime::DisplayObject> BaseScene::unknownType(const AssetEntry& asset, bool symbolFound)
{
    static_cast<void>(asset);
    static_cast<void>(symbolFound);
    return nullptr;
}

void BaseScene::place(const AssetEntry& asset, const runtime::Ref<runtime::DisplayObject>& object)
{
    // An object that already has a parent was attached by its hook; going on would overwrite its
    // placement and add it a second time.
    if (!object || !asset.placed() || object->parent()) {
        return;
    }
    object->setPosition(asset.pX, asset.pY);
    object->setScaleX(asset.sX);
    object->setScaleY(asset.sY);
    object->setAlpha(asset.alpha);
    object->setRotation(asset.rot);
    addChild(object);
}

void BaseScene::holdTicker()
{
    // One hold for the screen however often this is called, and none after `destroy`, since a late
    // one would stop the clock for a screen that has ended.
    if (!destroyed_ && !tickerHold_.held()) {
        tickerHold_ = game_.ticker().hold();
    }
}

void BaseScene::destroy()
{
    // Comes before the dictionary is cleared, as the dictionary is the way to the wired objects.
    // Their click listeners capture the bare `this`, so an object still referenced elsewhere would
    // go on calling into the screen.
    for (const auto& [key, object] : graphDic_) {
        object->offAll(this);
    }
    graphDic_.clear();
    game_.tweens().killTweensOf(*this);
    removeChildren();
    removeFromParent();
    decoLayer_->removeFromParent();
    buttonLayer_->removeFromParent();
    tickerHold_.release();
    destroyed_ = true;
}

}  // namespace games
