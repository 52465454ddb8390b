#pragma once
/// A picture in a room that the player finds by tapping it. It belongs to the picture until the round chooses
/// it; chosen, it waits, then goes live; tapped, it is taken, plays its take and reports. A tap within 25 units
/// of its origin, or anywhere on its picture's rectangle, reaches it.
///
/// It posts "item_clicked" on itself when tapped and "item_taken" when its take has ended. Bonus gems are built
/// on it with another tap.

#include <functional>
#include <string>

#include "games/play/items/FindEntry.h"
#include "games/play/items/ItemStyle.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/time/TimerHandle.h"

namespace games {

class Game;
class Ball;

class HoItem : public runtime::Sprite, public FindEntry {
public:
    /// Half the side of the square about the origin that takes taps whatever the picture.
    static constexpr double TAP_REACH = 25;

    /// `name` is the item's symbol; its word in word rounds goes in `displayName`. Made with `runtime::make`.
    HoItem(Game& game, const ItemStyle& style, const runtime::Ref<runtime::Picture>& picture, std::string name);
    ~HoItem() override;

    const std::string& entryName() const override { return name_; }
    bool active() const override { return active_; }
    /// Chosen or not; choosing it makes it hear taps, though it takes none until it is live.
    void setActive(bool active) override;
    bool taken() const override { return taken_; }
    void setTaken(bool taken) override { taken_ = taken; }
    void makeLive() override;
    std::string getPanelText() const override;
    HoItem* getItem() override { return taken_ ? nullptr : this; }
    runtime::Object& poster() override { return *this; }

    /// Glows, with sparkles circling it, for a moment.
    void showHint();
    /// Ends everything it runs and leaves its container.
    void destroy() override;

    /// Where a flying take ends, on screen, for the panel place the item goes to (asked as the second leg
    /// begins), and what happens then (an anagram's place shows the solved word).
    std::function<runtime::Point()> flightTarget;
    std::function<void()> onSecondLeg;

    /// The word of word rounds, where the layout gives one.
    std::string displayName;

    const runtime::Ref<runtime::Bitmap>& texture() const { return texture_; }

protected:
    void created() override;
    /// A tap while it hears them.
    virtual void onItemClick();
    Game& game() const { return game_; }
    const ItemStyle& style() const { return style_; }
    /// Stops hearing taps.
    void stopListening();
    void playTakeSound() const;

private:
    void onClick();
    void addTapSquare();
    void take();
    void burst();
    void fly();
    void finishTake();
    void endRing();

    Game& game_;
    const ItemStyle& style_;
    std::string name_;
    runtime::Ref<runtime::Bitmap> texture_;
    runtime::Ref<Ball> ring_;
    runtime::TimerHandle lingering_;
    bool active_ = false;
    bool taken_ = true;
    bool listening_ = false;
};

}  // namespace games
