/*
 * Makes the panel and, in a memory round, the preview, connects the chosen items to them and
 * answers the panel's buttons. preparePanel needs the entries chosen beforehand; it gives each one
 * its listeners, its flight places and, for an item in pieces, a callback. Button clicks come from
 * the bus or from the panel itself, as the table says, and end in a hint, the map or the menu. The
 * callbacks hold the round weakly, because an animation may outlast it.
 */
#include "games/play/BaseHO.h"

#include <algorithm>

#include "games/core/Game.h"
#include "games/core/StarRule.h"
#include "games/core/TimerTextField.h"
#include "games/play/FirstPlay.h"
#include "games/play/GameScores.h"
#include "games/play/MemoScreen.h"
#include "games/play/PanelFeed.h"
#include "games/play/items/BadClick.h"
#include "games/play/items/MultiItem.h"
#include "games/play/panel/ThreeSlotPanel.h"
#include "games/play/panel/TwelvePlacePanel.h"

namespace games {

namespace {

namespace ButtonNames {
constexpr std::string_view HINT = "hint_btn";
constexpr std::string_view MAP = "map_btn";
constexpr std::string_view MENU = "menu_btn";
constexpr std::string_view ARCADE_MENU = "menu_btn_arcade";
}  // namespace ButtonNames

/// Where a found item flies in a memory round, which has no panel places: the middle of the screen's foot.
constexpr runtime::Point MEMORY_FLIGHT_END{512, 600};

}  // namespace

void BaseHO::preparePanel()
{
    const bool memory = mode_ == HoType::MEMORY;
    if (memory) {
        preview_ = runtime::make<MemoScreen>(game(), table().memory);
        addChild(preview_);
    }
    if (table().panel == PanelKind::ThreeSlots) {
        auto made = runtime::make<ThreeSlotPanel>(game(), table(), mode_, road());
        // A bare pointer to the object that panelScene_ owns, kept for its panel interface; the
        // two are set together.
        panel_ = made.get();
        panelScene_ = made;
    } else {
        auto made = runtime::make<TwelvePlacePanel>(game(), table(), mode_, road());
        panel_ = made.get();
        panelScene_ = made;
    }
    game().root().addChild(panelScene_);
    // Buttons heard on the panel itself can only be connected once the panel exists, whereas bus
    // buttons were connected at build time.
    if (table().panelButtonsOn == EventPlace::Own) {
        addPanelListeners();
    }
    panel_->setSkiipVis(false);
    std::vector<PanelEntry> shown;
    const std::vector<FindEntry*> list = hoItemArr();
    for (FindEntry* chosenEntry : list) {
        FindEntry& entry = *chosenEntry;
        PanelEntry made = panelEntryOf(game(), table(), mode_, entry);
        // In a memory round the pictures go to the preview and the panel's places are left
        // unfilled.
        if (memory) {
            preview_->addItem(made.picture, entry.index, made.name);
        } else {
            shown.push_back(std::move(made));
        }
        entry.poster().on(CustomEvents::ITEM_TAKEN, this, &BaseHO::itemtaken);
        entry.poster().on(CustomEvents::ITEM_CLICKED, this, &BaseHO::itemclicked);
        if (table().items.take == TakeAnimation::Flight) {
            planFlights(entry, flightPlaces());
        }
        if (auto* multi = dynamic_cast<MultiItem*>(&entry)) {
            runtime::Weak<BaseHO> self = this->self<BaseHO>();
            // The item is captured bare: built_ owns it, so it exists whenever the lock on the
            // round succeeds.
            multi->afterPiece = [self, multi] {
                auto round = self.lock();
                if (!round) {
                    return;
                }
                if (round->table().items.recountsPieces && round->panel_) {
                    round->panel_->updateMultiItemText(multi->index, multi->getPanelText());
                }
                // Brings the buttons back after each piece, unless the room has stopped taking
                // taps or been destroyed.
                round->addPanelListeners();
            };
        }
    }
    if (!memory) {
        panel_->fill(std::move(shown));
    }
}

FlightPlaces BaseHO::flightPlaces()
{
    runtime::Weak<BaseHO> self = this->self<BaseHO>();
    FlightPlaces places;
    places.placeOf = [self](const FindEntry& entry) {
        auto round = self.lock();
        // A flight still needs an end point when the round has gone or has no panel, so those
        // cases share the memory round's point.
        if (!round || !round->panel_ || round->mode_ == HoType::MEMORY) {
            return MEMORY_FLIGHT_END;
        }
        return round->panel_->placePos(entry.index);
    };
    places.atSecondLeg = [self](const FindEntry& entry) {
        // A solved anagram shows its word in its place as the item flies there.
        auto round = self.lock();
        if (round && round->panel_ && round->mode_ == HoType::ANAGRAM) {
            round->panel_->updateMultiItemText(entry.index, entry.getPanelText());
        }
    };
    return places;
}

void BaseHO::addPanelListeners()
{
    // Late callbacks come through here too, so a round that is over cannot get its buttons back.
    if (!playing() || destroyed_) {
        return;
    }
    if (table().panelButtonsOn == EventPlace::Bus) {
        buttons_.listen(game().bus());
    } else if (panelScene_) {
        buttons_.listen(*panelScene_);
    }
}

void BaseHO::removePanelListeners()
{
    buttons_.stop();
}

void BaseHO::onPanelBtnClicked(const ButtonClick& click)
{
    if (click.name == ButtonNames::HINT) {
        // Where buttons come over the bus, a map click passes this chain by, since mapButton_
        // already holds the clock for it.
        onHitClick();
    } else if (click.name == ButtonNames::MAP && table().panelButtonsOn == EventPlace::Own) {
        // Here the round opens the map itself, so it holds the clock only when it does.
        holdForMap();
        if (road().showMap) {
            road().showMap();
        }
    } else if ((click.name == ButtonNames::MENU || click.name == ButtonNames::ARCADE_MENU) && road().startMenu) {
        // Without a startMenu on the road the click is ignored altogether, so the clock is never
        // stopped for a menu that will not open.
        game().ticker().stopTime();
        road().startMenu();
    }
}

void BaseHO::holdForMap()
{
    // Casual rounds let the clock run on while the map is open. In the others the hold lasts until
    // backFromMap or destroy releases it.
    if (difficulty() != DifficultLevel::CASUAL && !destroyed_) {
        mapHold_ = game().ticker().hold();
    }
}

void BaseHO::onMapButton(const ButtonClick& click)
{
    // This listener hears the other buttons as well, so it picks out the map by name and only
    // holds the clock.
    if (click.name == ButtonNames::MAP) {
        holdForMap();
    }
}

}  // namespace games
