#pragma once
/// One slot of the three-slot panel: it shows one entry of the find list (a word or a picture) with the slot bar
/// that counts its score down, lets a new entry slide up into place, and lets a found one rise and fade away.

#include "runtime/display/Container.h"

namespace games {

class Game;
class BaseTimeBar;

class SlotItem : public runtime::Container {
public:
    /// Where the entry's centre rests, and where the slot bar stands, in the slot.
    static constexpr runtime::Point ENTRY_CENTRE{90, 50};
    static constexpr runtime::Point BAR_AT{180, 2};

    explicit SlotItem(Game& game);

    /// Shows `entry`, sliding up into place, and starts a fresh slot bar at 9.
    void addItem(const runtime::Ref<runtime::DisplayObject>& entry);
    /// Lets the shown entry rise and fade away and ends the slot bar.
    void removeItem();
    /// The slot bar's value, 9 to 3; 0 when the slot shows nothing.
    int getItemScore() const;
    bool showsEntry() const { return entry_ != nullptr; }
    void destroy();

private:
    void endBar();

    Game& game_;
    runtime::Ref<runtime::DisplayObject> entry_;
    runtime::Ref<BaseTimeBar> bar_;
};

}  // namespace games
