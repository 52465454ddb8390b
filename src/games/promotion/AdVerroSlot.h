#pragma once
/// One promoted game in the strip: its picture, its title and genre, and a Play button that opens its page. A
/// slot loads the pictures the cache lacks before it shows a game; given another game meanwhile, it withdraws
/// those loads and shows the latest game once its pictures are in.

#include <functional>
#include <optional>

#include "games/promotion/AdVerroData.h"
#include "games/promotion/AdVerroGraphicsManager.h"
#include "games/promotion/PromotionView.h"
#include "runtime/display/Sprite.h"

namespace games {

class AdVerroNativeButton;
class Text;

class AdVerroSlot : public runtime::Sprite {
public:
    static constexpr double GAME_GRAPHIC_SIZE = 164;
    static constexpr double SLOT_WIDTH = 435;
    static constexpr double SLOT_DISPLAY_OFFSET = 10;
    static constexpr double PLAY_BUTTON_WIDTH = 120;
    static constexpr double PLAY_BUTTON_HEIGHT = 36;

    /// Made with `runtime::make`; empty until `setContent`.
    explicit AdVerroSlot(PromotionView view);

    /// Shows `data` in place of what the slot shows, once its pictures are cached.
    void setContent(const AdVerroData& data);
    /// What Play calls for a link that is not a web link.
    void setPlayNowHandler(std::function<void()> handler) { playButtonHandler_ = std::move(handler); }
    /// Takes away what the slot shows, and withdraws its loads; the handler stays.
    void destroy();

    const std::optional<AdVerroData>& currentData() const { return currentData_; }
    /// Whether the slot shows its game (its pictures have arrived).
    bool built() const { return playNowButton_ != nullptr; }
    AdVerroNativeButton* playNowButton() const { return playNowButton_.get(); }

private:
    void build();
    void play();

    PromotionView view_;
    std::optional<AdVerroData> currentData_;
    PictureBatch loading_;
    std::function<void()> playButtonHandler_;
    runtime::Ref<runtime::Bitmap> gameGraphic_;
    runtime::Ref<AdVerroNativeButton> playNowButton_;
    runtime::Ref<Text> gameTitle_;
    runtime::Ref<Text> gameType_;
};

}  // namespace games
