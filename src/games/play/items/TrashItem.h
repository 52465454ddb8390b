#pragma once
/// A decoy in the room (a cobweb): tapped, it grows a little and fades away, and gives nothing.

#include "games/play/items/ItemStyle.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace games {

class Game;

class TrashItem : public runtime::Sprite {
public:
    /// Made with `runtime::make`; the picture is centred on its origin.
    TrashItem(Game& game, const DecoyStyle& style, const runtime::Ref<runtime::Picture>& picture, std::string name);

    void destroy();
    bool fading() const { return fading_; }

protected:
    void created() override;

private:
    void onClick();
    void faded();

    Game& game_;
    const DecoyStyle& style_;
    runtime::Ref<runtime::Bitmap> picture_;
    bool fading_ = false;
};

}  // namespace games
