/*
 * Adapts the panels of a hidden-object round to the interface that a memory board expects.
 * roundPanels returns a maker, and each call of it builds a RoundPanel that creates the game's
 * panel, puts it on the root and fills it from the targets. Button clicks come back through
 * clicked, which sends them either along the road or to the board.
 */
#include "games/minigames/RoundPanels.h"

#include <algorithm>

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "games/core/TimerTextField.h"
#include "games/play/RoundTable.h"
#include "games/play/panel/ThreeSlotPanel.h"
#include "games/play/panel/TwelvePlacePanel.h"

namespace games {
namespace {

constexpr std::string_view MENU_BUTTONS[] = {"menu_btn", "menu_btn_arcade"};

// Holds one panel through two handles: view_ keeps it alive as a display object, while panel_ is a
// plain pointer to its item interface and is valid only as long as view_ is.
class RoundPanel : public MemoryPanel {
public:
    RoundPanel(Game& game, const RoundTable& table, RoundRoad road, const std::vector<std::string>& targets,
               std::function<void(std::string_view)> onButton)
        : table_(table), road_(std::move(road)), onButton_(std::move(onButton))
    {
        if (table.panel == PanelKind::ThreeSlots) {
            // The parameter was moved into road_ above, so the member is what the panel must be
            // given.
            auto made = runtime::make<ThreeSlotPanel>(game, table, HoType::IMAGES, road_);
            panel_ = made.get();
            view_ = made;
        } else {
            auto made = runtime::make<TwelvePlacePanel>(game, table, HoType::IMAGES, road_);
            panel_ = made.get();
            view_ = made;
        }
        game.root().addChild(view_);
        // With buttons reported anywhere else, nothing is listened to here and onButton_ is not
        // called.
        if (table.panelButtonsOn == EventPlace::Own) {
            view_->listen(CustomEvents::BUTTON_CLICKED, nullptr, [this](runtime::Event& event) { clicked(event); });
        }
        panel_->setSkiipVis(true);
        std::vector<PanelEntry> entries;
        entries.reserve(targets.size());
        for (const std::string& target : targets) {
            // Entries keep the order of the targets. The word stays empty because the panel was
            // made to show images.
            entries.push_back(PanelEntry{.word = {}, .picture = pictureOf(game.symbols(), target), .name = target});
        }
        panel_->fill(std::move(entries));
    }

    void takeOff(int slot) override
    {
        // A row of places closes up behind each place taken, so the shown three are always its first three.
        panel_->setPanelItemOff(table_.panel == PanelKind::ThreeSlots ? slot : 0);
    }

    std::optional<int> secondsLeft() const override
    {
        const TimerTextField* countdown = panel_->timerTextField();
        // No countdown gives an empty result, which keeps a board without a clock apart from one
        // with 0 seconds left.
        return countdown ? std::optional<int>(countdown->secondsLeft()) : std::nullopt;
    }

    void destroy() override
    {
        // The button listener captures this object, so it is taken off before the panel is torn
        // down.
        view_->offEverything();
        panel_->destroy();
    }

private:
    void clicked(runtime::Event& event)
    {
        const ButtonClick* click = payloadOf<ButtonClick>(event);
        // An event without a button's payload is ignored.
        if (!click) {
            return;
        }
        const bool menu =
            std::find(std::begin(MENU_BUTTONS), std::end(MENU_BUTTONS), click->name) != std::end(MENU_BUTTONS);
        // A menu button takes the road only when the road has a menu to start. Without one,
        // "menu_btn" goes to onButton_ under its own name, like other buttons.
        if (menu && road_.startMenu) {
            road_.startMenu();
        } else if (onButton_) {
            onButton_(click->name);
        }
    }

    const RoundTable& table_;
    RoundRoad road_;
    std::function<void(std::string_view)> onButton_;
    runtime::Ref<runtime::DisplayObject> view_;
    ItemPanel* panel_ = nullptr;
};

}  // namespace

MemoryPanelMaker roundPanels(Game& game, const RoundTable& table, const RoundRoad& road)
{
    // The game and the table are captured by reference and must outlive the maker, while the road
    // is copied into it. Each call makes a separate panel owned by the caller.
    return [&game, &table, road](const std::vector<std::string>& targets,
                                 std::function<void(std::string_view)> onButton) -> std::unique_ptr<MemoryPanel> {
        return std::make_unique<RoundPanel>(game, table, road, targets, std::move(onButton));
    };
}

}  // namespace games
