#pragma once
/// The promotion strip: the games of one platform two at a time between a left and a right arrow, scrolled by the
/// arrows (one slot at a time, back to the previous or on to the next slot boundary) and by dragging. However many
/// games there are, at most four slot objects exist: with five or more, the slot object that leaves at one end
/// comes back at the other end showing the next game, and takes that game's Play handler with it.
///
/// Handler k belongs to game k; a game whose link is a web link opens it in the browser instead. The strip
/// builds once the arrow pictures are cached; a strip whose arrows cannot be loaded stays empty.

#include <cstddef>
#include <functional>
#include <vector>

#include "games/promotion/AdVerroData.h"
#include "games/promotion/AdVerroGraphicsManager.h"
#include "games/promotion/PromotionView.h"
#include "runtime/display/Sprite.h"
#include "runtime/time/TweenRef.h"

namespace runtime {
class MouseEvent;
}

namespace games {

class AdVerroNativeButton;
class AdVerroSlot;

class AdVerroSlotsContainerX2 : public runtime::Sprite {
public:
    static constexpr double CONTAINER_WIDTH = 1024;
    static constexpr double CONTAINER_HEIGHT = 164;
    static constexpr std::string_view CONTAINER_X2_ARROW_LEFT = "arrow_left.png";
    static constexpr std::string_view CONTAINER_X2_ARROW_RIGHT = "arrow_right.png";
    static constexpr double CONTAINER_DISPLAY_OFFSET = 5;
    static constexpr double ANIMATION_TIME = 0.2;
    /// The view between the arrows: two slot pitches.
    static constexpr double VIEW_WIDTH = 870;
    static constexpr std::size_t ITEMS_IN_VIEW = 2;
    static constexpr std::size_t MOST_SLOTS = 4;

    /// Made with `runtime::make`; `handlers` runs parallel to `games`.
    AdVerroSlotsContainerX2(PromotionView view, std::vector<AdVerroData> games,
                            std::vector<std::function<void()>> handlers);
    ~AdVerroSlotsContainerX2() override;

    /// Ends drags, moves and loads, and every slot; the strip leaves its parent.
    void destroy();

    bool built() const { return content_ != nullptr; }
    /// The scroll position: 0 down to −(n − 2) × 435.
    double scrollX() const;
    const std::vector<runtime::Ref<AdVerroSlot>>& slots() const { return slots_; }
    AdVerroNativeButton* leftArrow() const { return leftArrow_.get(); }
    AdVerroNativeButton* rightArrow() const { return rightArrow_.get(); }
    runtime::Sprite* view() const { return content_.get(); }

    /// Moves the strip by `distance`, within its range, and brings the slot objects along.
    void changeSlot(double distance);

protected:
    void created() override;

private:
    void build();
    void fill(AdVerroSlot& slot, std::size_t game);
    void moveBy(double distance, bool& arrowReady);
    void finishMove();
    void onLeft();
    void onRight();
    void onPress(runtime::MouseEvent& event);
    void onMove(runtime::MouseEvent& event);
    void onRelease();
    void stopDragging();
    void stepOnce(int towards);

    PromotionView view_;
    std::vector<AdVerroData> games_;
    std::vector<std::function<void()>> handlers_;
    std::vector<runtime::Ref<AdVerroSlot>> slots_;
    runtime::Ref<AdVerroNativeButton> leftArrow_;
    runtime::Ref<AdVerroNativeButton> rightArrow_;
    bool leftEnabled_ = true;
    bool rightEnabled_ = true;
    std::size_t currentIndex_ = 0;
    double mouseSrcX_ = 0;
    bool dragging_ = false;
    runtime::Weak<runtime::Object> dragStage_;
    runtime::Ref<runtime::Sprite> container_;
    runtime::Ref<runtime::Sprite> content_;
    PictureBatch arrowsLoading_;
    std::size_t totalSlots_ = 0;
    int currentValue_ = 0;
    /// The arrow move under way: where it started, how far it goes, and which arrow waits for it.
    runtime::TweenRef move_;
    double moveFrom_ = 0;
    double moveBy_ = 0;
    bool* moveArrow_ = nullptr;
};

}  // namespace games
