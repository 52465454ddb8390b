/*
 * Builds a hidden-object round, starts it when it reaches the stage and takes it apart again.
 * createScene fills built_ and connects the listeners; isAdded then fixes the item count, chooses
 * the entries and makes the panel, in that order, because each step reads what the one before it
 * left. The chosen entries are bare pointers into built_, which owns them for the life of the
 * round. destroy shuts off input first, then takes down what the round created, and hands over to
 * the base class last.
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
#include "games/play/rules/ItemChoice.h"

namespace games {

BaseHO::BaseHO(Game& game, const RoundTable& table, const RoomInfo& room, CheckedLayout layout, HoType mode,
               RoundRoad road)
    : BaseGameScene(game, table, std::move(road)), room_(room), layout_(std::move(layout)), mode_(mode),
      buttons_(*this, [this](const ButtonClick& click) { onPanelBtnClicked(click); }),
      mapButton_(*this, [this](const ButtonClick& click) { onMapButton(click); })
{
    setName("room_" + std::string(room.key));
}

BaseHO::~BaseHO() = default;

void BaseHO::createScene()
{
    built_ = buildRoom(game(), table(), layout_, mode_, *this);
    for (const auto& entry : built_.entries) {
        if (auto* item = dynamic_cast<HoItem*>(entry.get())) {
            enter(item->name(), item->self<runtime::DisplayObject>());
        }
    }
    runtime::Weak<BaseHO> self = this->self<BaseHO>();
    // A gem may arrive after the round has gone, so its callback holds the round weakly and then
    // does nothing.
    for (const auto& gem : built_.gems) {
        gem->onArrived = [self](const GemStyle& style) {
            if (auto round = self.lock()) {
                round->gemArrived(style);
            }
        };
    }
    Constants& constants = game().constants;
    if (table().arcadeStartsAtZero && constants.gameMode == GameMode::ARCADE) {
        constants.SCORE_POINTS = 0;
    }
    if (table().panelButtonsOn == EventPlace::Bus) {
        addPanelListeners();
        mapButton_.listen(game().bus());
    }
    game().bus().on(CustomEvents::TIME_END, this, &BaseHO::onTimeEnd);
    on(runtime::DisplayEvents::ADDED_TO_STAGE, this, &BaseHO::isAdded);
    for (const auto& page : firstPlayAtBuild(game(), table(), room_, road(), *this)) {
        pages_.push_back(page);
    }
}

void BaseHO::isAdded()
{
    // The round can be put on the stage more than once, but items are chosen and the panel made
    // only the first time.
    if (started_) {
        return;
    }
    started_ = true;
    // A memory round's road (a story button or step) has set its count already.
    Constants& constants = game().constants;
    const int roadCount = static_cast<int>(constants.NUMBER_HO_ITEMS);
    constants.NUMBER_HO_ITEMS = static_cast<std::uint32_t>(itemsToFind(mode_, table().memoryCount, roadCount));
    countWrongTaps();
    generateRandomItem();
    preparePanel();
    // Has to follow preparePanel: the panel is added to the same root, and pages added after it
    // stand above it.
    liftPages();
    firstPlayOnStage(game(), table(), room_, road(), *this);
}

void BaseHO::liftPages()
{
    for (const auto& weak : pages_) {
        // A page that has already left the round is not brought back; only those still its
        // children are moved.
        if (auto page = weak.lock(); page && page->parent() == this) {
            game().root().addChild(page);
        }
    }
}

void BaseHO::generateRandomItem()
{
    const int count = static_cast<int>(game().constants.NUMBER_HO_ITEMS);
    const int entries = static_cast<int>(built_.entries.size());
    const EntryRange range = rangeFor(table().ranges, roundKindOf(game().constants.gameMode), mode_, entries);
    const std::vector<int> picked = chooseEntries(range, count, game().random());
    // A three-slot panel puts the next item into the place just freed, while the other panel moves
    // its list up.
    const Refill refill = table().panel == PanelKind::ThreeSlots ? Refill::IntoFreedPlace : Refill::MoveUp;
    // In a memory round with a count of 12 all 12 entries are live at once; other modes start with
    // LIVE_ENTRIES of them.
    chosen_.emplace(built_.entries, picked, mode_ == HoType::MEMORY ? count : LIVE_ENTRIES, refill);
}

std::vector<FindEntry*> BaseHO::hoItemArr() const
{
    // Before the entries are chosen the list is empty, so callers need no check of their own.
    return chosen_ ? chosen_->list() : std::vector<FindEntry*>{};
}

void BaseHO::destroy()
{
    if (destroyed_) {
        return;
    }
    removePanelListeners();
    mapButton_.stop();
    // Set early because a late piece callback may still call addPanelListeners, which this flag
    // turns into a no-op, as it does holdForMap.
    destroyed_ = true;
    game().bus().offAll(this);
    // Letting go of both holds keeps a destroyed round from leaving the game's clock held still.
    clockHold_.release();
    mapHold_.release();
    for (const auto& weak : labels_) {
        // Labels and pages are held weakly, so those that have already gone are skipped.
        if (auto label = weak.lock()) {
            game().tweens().killTweensOf(*label);
            label->removeFromParent();
        }
    }
    labels_.clear();
    for (const auto& weak : pages_) {
        if (auto page = weak.lock()) {
            if (auto* screen = dynamic_cast<BaseScene*>(page.get())) {
                screen->destroy();
            }
            page->removeFromParent();
        }
    }
    pages_.clear();
    if (preview_) {
        preview_->destroy();
    }
    // The panel is destroyed but its reference is kept, so panel_ still points at an existing
    // object and secondsLeft can be called afterwards.
    if (panelScene_) {
        panelScene_->destroy();
    }
    for (const auto& entry : built_.entries) {
        entry->poster().offAll(this);
        entry->destroy();
        // An item in pieces leaves its pieces in the room while the round runs; the round's end takes them.
        if (auto* multi = dynamic_cast<MultiItem*>(entry.get())) {
            for (const auto& piece : multi->pieces()) {
                piece->destroy();
            }
        }
    }
    for (const auto& gem : built_.gems) {
        gem->destroy();
    }
    for (const auto& decoy : built_.decoys) {
        decoy->destroy();
    }
    BaseGameScene::destroy();
}

}  // namespace games
