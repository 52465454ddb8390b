#pragma once
/// The panel with three slots: each live entry of the find list stands in a slot with its slot score falling
/// beside it; a found entry rises out and the next waiting one slides into its slot, and the slot's score is
/// added. It shows the score, the countdown with a time bar or a clock hand when the level has one, the hint
/// button with its cooldown, the pause button and, where the game has them, the items counter and the music
/// switch. It applies a hint's penalties.
///
/// Its buttons report "button_clicked" on the bus, where the round hears the hint and the controllers the rest.

#include <deque>
#include <vector>

#include "games/play/panel/PanelHo.h"

namespace games {

class SlotItem;
class Text;
class BaseTimeBar;

class ThreeSlotPanel : public PanelHo {
public:
    /// Where the first slot stands and how far apart the slots are.
    static constexpr runtime::Point FIRST_SLOT{225, 513};
    static constexpr double SLOT_STEP = 180;
    static constexpr int SLOTS = 3;
    /// Points of a find in a memory round.
    static constexpr int MEMORY_FIND_POINTS = 9;

    /// Made with `runtime::make`.
    ThreeSlotPanel(Game& game, const RoundTable& table, HoType mode, const RoundRoad& road);
    ~ThreeSlotPanel() override;

    void fill(std::vector<PanelEntry> entries) override;
    void setPanelItemOff(int index) override;
    void setMemoryPanelItemOff() override;
    void disableHint() override;
    runtime::Point placePos(int index) const override;
    void updateMultiItemText(int index, std::string_view text) override;
    void setSkiipVis(bool visible) override { static_cast<void>(visible); }
    void destroy() override;

    /// Entries shown or waiting; in a memory round, the items still to find.
    int itemsLeft() const;

protected:
    void created() override;

private:
    void makeTime();
    void makeTexts();
    void onTick();
    void showItemsLeft(int count);
    runtime::Ref<runtime::DisplayObject> entryView(const PanelEntry& entry) const;

    const ThreeSlotStyle& style_;
    std::vector<runtime::Ref<SlotItem>> slots_;
    std::deque<PanelEntry> waiting_;
    runtime::Ref<BaseTimeBar> timeBar_;
    runtime::DisplayObject* hand_ = nullptr;
    runtime::Ref<Text> items_;
    bool hearsTicks_ = false;
    int memoryLeft_ = 0;
};

}  // namespace games
