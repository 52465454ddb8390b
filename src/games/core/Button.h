#pragma once
/// A picture with optional text labels that reports its clicks on the game's bus as "button_clicked", with its
/// name and itself. Screens build one for every main_btn of their layouts, and a few build them directly.
///
/// A button is unarmed until it first comes onto the stage; from then on it answers clicks until it is told to
/// stop (`removeListener`, a game whose buttons answer once, or `destroy`). Leaving the stage does not disarm it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace games {

class Game;

/// What a layout or a screen stores on a button besides its name.
struct ButtonData {
    /// The cut-scene dialog to play before a story level, -1 for none.
    std::optional<int> showDialog;
    /// The find mode of a story level.
    std::optional<int> hoType;
    /// The number of items of a memory level.
    std::optional<std::uint32_t> memoCount;
};

class Button : public runtime::Sprite {
public:
    /// With a picture, the button shows it, centred on its origin or from its top-left corner; without one it is
    /// made of its labels alone. Made with `runtime::make`.
    explicit Button(Game& game, const runtime::Ref<runtime::Picture>& picture = nullptr, bool centred = true);

    /// Adds a label above the button's other children, at `position` from its origin, and lets the button take
    /// input again. An empty font is the game's label font.
    Text& addText(std::string_view text, std::string name, Text::Style style, runtime::Point position = {},
                  double rotation = 0);
    /// The first label added by `addText` with that name, or null.
    Text* getTextByName(std::string_view name) const;

    /// The bitmap that shows the picture, or null; a map swaps the picture inside it to show a level as locked.
    runtime::Bitmap* texture() const { return texture_.get(); }

    /// Stops answering, stops its tweens and leaves its container.
    void destroy();
    bool armed() const { return armed_; }

    ButtonData buttonData;
    /// Answer the first click only.
    bool removeListener = false;
    /// A click on it closes the pop-up it sits in.
    bool windowToDestroy = true;
    /// The story level of a story map's button.
    std::uint32_t sceneNum = 0;

protected:
    void created() override;
    Game& game() const { return game_; }

private:
    void arm();
    void onClick();

    Game& game_;
    runtime::Ref<runtime::Bitmap> texture_;
    std::vector<runtime::Ref<Text>> labels_;
    bool armed_ = false;
    bool spent_ = false;
};

}  // namespace games
