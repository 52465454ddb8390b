/*
 * Builds a button from its description, as a picture, a label or both, and passes clicks to one
 * callback. Clicks are heard from created onwards and stop counting after disarm.
 */
#include "games/minigames/SceneButtonView.h"

#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "games/core/Text.h"
#include "games/minigames/MiniGameTable.h"
#include "runtime/display/Bitmap.h"
#include "runtime/input/MouseEvent.h"

namespace games {

SceneButtonView::SceneButtonView(Game& game, const SceneButton& spec, std::function<void()> onClick)
    : onClick_(std::move(onClick))
{
    // A button without a name of its own goes by the name of its picture.
    setName(spec.name.empty() ? spec.art : spec.name);
    // If the picture cannot be found, the button is still made with its label and its click
    // handler.
    if (auto picture = pictureOf(game.symbols(), spec.art)) {
        auto art = runtime::make<runtime::Bitmap>(picture, true);
        if (spec.centred) {
            art->setPosition(-picture->width() / 2, -picture->height() / 2);
        }
        addChild(art);
    }
    if (!spec.label.empty()) {
        auto label = runtime::make<Text>(game.fonts(), spec.label, spec.labelStyle);
        label->setPosition(spec.labelAt.x, spec.labelAt.y);
        label->setMouseEnabled(false);
        addChild(label);
    }
    setPosition(spec.at.x, spec.at.y);
    setHandCursor(true);
    // Clicks on the picture or the label count as clicks on the button.
    setMouseChildren(false);
}

void SceneButtonView::created()
{
    Sprite::created();
    on(runtime::MouseEvents::CLICK, this, &SceneButtonView::clicked);
}

void SceneButtonView::clicked()
{
    if (armed_ && onClick_) {
        // Held by value: the handler may destroy the scene that holds this button.
        auto onClick = onClick_;
        onClick();
    }
}

// Final for this button, as nothing sets armed_ back to true. The flag also stops a click that
// still reaches clicked after the mouse is turned off.
void SceneButtonView::disarm()
{
    armed_ = false;
    setMouseEnabled(false);
    setHandCursor(false);
}

}  // namespace games
