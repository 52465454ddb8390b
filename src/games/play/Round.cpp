/*
 * Runs one hidden-object round from building the room to tearing it down. createScene builds the
 * entries and gems; the first arrival on the stage chooses the entries to find and fills the panel
 * or the memory preview. From then on a tap comes in through onItemClicked, and the item's later
 * arrival through onItemTaken, which drops it from the chosen list and asks whether the round is
 * over. The panel and pages hang on the game's root and the clock holds belong to the ticker, so
 * destroy has to give them back explicitly.
 */
#include "games/play/Round.h"

#include <algorithm>

#include "games/core/Game.h"
#include "games/core/StarRule.h"
#include "games/core/TimerTextField.h"
#include "games/play/FirstPlay.h"
#include "games/play/GameScores.h"
#include "games/play/MemoryPreview.h"
#include "games/play/PanelFeed.h"
#include "games/play/items/MultiItem.h"
#include "games/play/items/ScoreLabel.h"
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
constexpr StarBounds STORY_STARS{0.85, 0.45};

}  // namespace

// buttons_ is stopped and started again as items are taken, while mapButton_ listens from the
// build until destroy. On the bus, a map press therefore holds the clock even while the other
// panel buttons are deaf.
Round::Round(Game& game, const RoundTable& table, const RoomInfo& room, CheckedLayout layout, HoType mode,
             RoundRoad road)
    : HoScene(game, table, std::move(road)), room_(room), layout_(std::move(layout)), mode_(mode),
      buttons_(*this, [this](const ButtonClick& click) { onPanelButton(click); }),
      mapButton_(*this, [this](const ButtonClick& click) {
          if (click.name == ButtonNames::MAP) {
              holdForMap();
          }
      })
{
    setName("room_" + std::string(room.key));
}

Round::~Round() = default;

void Round::createScene()
{
    built_ = buildRoom(game(), table(), layout_, mode_, *this);
    for (const auto& entry : built_.entries) {
        if (auto* item = dynamic_cast<FindableItem*>(entry.get())) {
            enter(item->name(), item->self<runtime::DisplayObject>());
        }
    }
    // The gems keep these callbacks, so they hold the round weakly; a strong reference would make
    // the round and its gems keep each other alive.
    runtime::Weak<Round> self = this->self<Round>();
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
    // A bus can be listened to before there is a panel. With buttons on the panel itself,
    // preparePanel does this once the panel exists.
    if (table().panelButtonsOn == EventPlace::Bus) {
        addPanelListeners();
        mapButton_.listen(game().bus());
    }
    game().bus().on(CustomEvents::TIME_END, this, &Round::onTimeEnd);
    on(runtime::DisplayEvents::ADDED_TO_STAGE, this, &Round::onAdded);
    for (const auto& page : firstPlayAtBuild(game(), table(), room_, road(), *this)) {
        pages_.push_back(page);
    }
}

void Round::onAdded()
{
    // The round may be put on the stage more than once. Without this guard a second arrival would
    // choose new items and make a second panel.
    if (started_) {
        return;
    }
    started_ = true;
    Constants& constants = game().constants;
    // The count must be set before generateRandomItem reads it. A memory round whose table fixes
    // no count leaves the play state's number as it stands.
    if (mode_ != HoType::MEMORY) {
        constants.NUMBER_HO_ITEMS = Constants::HO_ITEMS;
    } else if (table().memoryCount) {
        constants.NUMBER_HO_ITEMS = static_cast<std::uint32_t>(*table().memoryCount);
    }
    countWrongTaps();
    generateRandomItem();
    preparePanel();
    liftPages();
    firstPlayOnStage(game(), table(), room_, road(), *this);
}

// Moves to the root those pages that still sit in the round. It runs after preparePanel has added
// the panel there, so the pages join the root later than the panel; pages already gone or placed
// elsewhere are left alone.
void Round::liftPages()
{
    for (const auto& weak : pages_) {
        if (auto page = weak.lock(); page && page->parent() == this) {
            game().root().addChild(page);
        }
    }
}

// Picks the round's entries at random within the range for its kind and mode. A memory round has
// its whole count live at once, so 8 items means 8 live entries; other modes show LIVE_ENTRIES at
// a time and refill from the rest. With three slots a new entry takes the freed place, otherwise
// the list moves up.
void Round::generateRandomItem()
{
    const int count = static_cast<int>(game().constants.NUMBER_HO_ITEMS);
    const int entries = static_cast<int>(built_.entries.size());
    const EntryRange range = rangeFor(table().ranges, roundKindOf(game().constants.gameMode), mode_, entries);
    const std::vector<int> picked = chooseEntries(range, count, game().random());
    const Refill refill = table().panel == PanelKind::ThreeSlots ? Refill::IntoFreedPlace : Refill::MoveUp;
    chosen_.emplace(built_.entries, picked, mode_ == HoType::MEMORY ? count : LIVE_ENTRIES, refill);
}

// Hands out a copy of the list, empty before the choice is made, so a caller can go through it
// while entries are removed.
std::vector<FindEntry*> Round::chosen() const
{
    return chosen_ ? chosen_->list() : std::vector<FindEntry*>{};
}

void Round::preparePanel()
{
    const bool memory = mode_ == HoType::MEMORY;
    if (memory) {
        preview_ = runtime::make<MemoryPreview>(game(), table().memory);
        addChild(preview_);
    }
    if (table().panel == PanelKind::ThreeSlots) {
        auto made = runtime::make<ThreeSlotPanel>(game(), table(), mode_, road());
        panel_ = made.get();
        panelScene_ = made;
    } else {
        auto made = runtime::make<TwelvePlacePanel>(game(), table(), mode_, road());
        panel_ = made.get();
        panelScene_ = made;
    }
    // The panel is a child of the root, not of the round, so zooming or moving the room leaves it
    // still.
    game().root().addChild(panelScene_);
    if (table().panelButtonsOn == EventPlace::Own) {
        addPanelListeners();
    }
    panel_->setSkipVisible(false);
    std::vector<PanelEntry> shown;
    const std::vector<FindEntry*> list = chosen();
    for (FindEntry* chosenEntry : list) {
        FindEntry& entry = *chosenEntry;
        PanelEntry made = panelEntryOf(game(), table(), mode_, entry);
        // In a memory round the pictures go to the preview and the panel is never filled; in other
        // modes they are gathered and handed to the panel together after the loop.
        if (memory) {
            preview_->addItem(made.picture, entry.index, made.name);
        } else {
            shown.push_back(std::move(made));
        }
        entry.poster().on(CustomEvents::ITEM_TAKEN, this, &Round::onItemTaken);
        entry.poster().on(CustomEvents::ITEM_CLICKED, this, &Round::onItemClicked);
        if (table().items.take == TakeAnimation::Flight) {
            planFlights(entry, flightPlaces());
        }
        if (auto* multi = dynamic_cast<MultiItem*>(&entry)) {
            runtime::Weak<Round> self = this->self<Round>();
            // The first tap on an item takes the panel buttons off, and onItemTaken puts them back
            // only when the whole item is in. An item in pieces may wait long for that, so they
            // come back after a piece too. The raw pointer is to the item that itself holds the
            // callback.
            multi->afterPiece = [self, multi] {
                auto round = self.lock();
                if (!round) {
                    return;
                }
                if (round->table().items.recountsPieces && round->panel_) {
                    round->panel_->showWord(multi->index, multi->panelText());
                }
                round->addPanelListeners();
            };
        }
    }
    if (!memory) {
        panel_->fill(std::move(shown));
    }
}

// Gives the flight animation its targets as callbacks, so a place is looked up when asked for, not
// when the flight is planned. If the round or its panel is gone by then, the memory end point
// serves instead.
FlightPlaces Round::flightPlaces()
{
    runtime::Weak<Round> self = this->self<Round>();
    FlightPlaces places;
    places.placeOf = [self](const FindEntry& entry) {
        auto round = self.lock();
        if (!round || !round->panel_ || round->mode_ == HoType::MEMORY) {
            return MEMORY_FLIGHT_END;
        }
        return round->panel_->placePos(entry.index);
    };
    places.atSecondLeg = [self](const FindEntry& entry) {
        // A solved anagram shows its word in its place as the item flies there.
        auto round = self.lock();
        if (round && round->panel_ && round->mode_ == HoType::ANAGRAM) {
            round->panel_->showWord(entry.index, entry.panelText());
        }
    };
    return places;
}

// Can be called freely after a find or a piece: it does nothing once play has stopped or the round
// is destroyed, so late animations cannot wake the buttons again.
void Round::addPanelListeners()
{
    if (!playing() || destroyed_) {
        return;
    }
    if (table().panelButtonsOn == EventPlace::Bus) {
        buttons_.listen(game().bus());
    } else if (panelScene_) {
        buttons_.listen(*panelScene_);
    }
}

void Round::removePanelListeners()
{
    buttons_.stop();
}

void Round::onPanelButton(const ButtonClick& click)
{
    if (click.name == ButtonNames::HINT) {
        onHitClick();
    } else if (click.name == ButtonNames::MAP && table().panelButtonsOn == EventPlace::Own) {
        // Here the round opens the map itself, so it holds the clock only when it does.
        holdForMap();
        if (road().showMap) {
            road().showMap();
        }
    } else if ((click.name == ButtonNames::MENU || click.name == ButtonNames::ARCADE_MENU) && road().startMenu) {
        game().ticker().stopTime();
        road().startMenu();
    }
}

// The hold is kept in mapHold_ until a newer one replaces it or destroy releases it. A casual
// round takes none.
void Round::holdForMap()
{
    if (difficulty() != DifficultLevel::CASUAL && !destroyed_) {
        mapHold_ = game().ticker().hold();
    }
}

void Round::onHitClick()
{
    HoScene::onHitClick();
    if (panel_) {
        panel_->disableHint();
    }
}

FindableItem* Round::getItem()
{
    return chosen_ ? chosen_->hintTarget() : nullptr;
}

// Finds an entry by the address of the object that posted its event; an object that belongs to no
// entry gives null.
FindEntry* Round::entryOf(const runtime::Object* poster) const
{
    for (const auto& entry : built_.entries) {
        if (&entry->poster() == poster) {
            return entry.get();
        }
    }
    return nullptr;
}

bool Round::tapFound(const runtime::Event& tap)
{
    // The answer is given once: the remembered tap is cleared here, so asking again about the same
    // tap gives false. The pointer is only compared, never followed.
    const bool found = foundTap_ && tap.target() == foundTap_;
    foundTap_ = nullptr;
    return found;
}

void Round::onItemClicked(runtime::Event& event)
{
    FindEntry* entry = entryOf(event.currentTarget());
    if (!entry || !chosen_ || timeUp_ || destroyed_) {
        return;
    }
    foundTap_ = objectOf(event).get();
    resetWrongTaps();
    // An item in pieces can be tapped several times, but its points, label and button pause come
    // with the first tap only. Three taps on one such item with pointsAtTap at 50 add 50, not 150.
    if (std::find(firstTapHeard_.begin(), firstTapHeard_.end(), entry) == firstTapHeard_.end()) {
        firstTapHeard_.push_back(entry);
        removePanelListeners();
        if (table().pointsAtTap != 0) {
            addScore(game().constants, ScoreField::Total, table().pointsAtTap);
        }
        if (table().writesScoreAtTap && panel_) {
            panel_->showScore(Digits::Plain);
        }
        goodLabel();
    }
    const std::vector<FindEntry*> list = chosen();
    // An entry counts as tapped while it is still flying and still on the list. The clock is thus
    // held at the last tap, and the player does not lose time to the final animation.
    const bool allTapped =
        std::all_of(list.begin(), list.end(), [](FindEntry* chosenEntry) { return chosenEntry->taken(); });
    if (allTapped) {
        removePanelListeners();
        holdClock();
        stopTaking();
    }
}

void Round::holdClock()
{
    // A hold is taken only on a running clock, so a clock stopped for another reason is not held a
    // second time by the round.
    if (!game().ticker().isStop()) {
        clockHold_ = game().ticker().hold();
    }
}

void Round::goodLabel()
{
    runtime::Weak<Round> self = this->self<Round>();
    auto label = runtime::make<ScoreLabel>(game(), table().labels, ScoreLabel::Kind::Find, [self] {
        if (auto round = self.lock(); round && round->panel_) {
            round->panel_->animScoreFieldUp();
        }
    });
    label->setPosition(lastPress().x, lastPress().y);
    game().root().addChild(label);
    // The label lives on the root, so a weak reference is kept for destroy to find it if it is
    // still showing.
    labels_.push_back(label);
}

void Round::onItemTaken(runtime::Event& event)
{
    FindEntry* entry = entryOf(event.currentTarget());
    if (!entry || !chosen_ || destroyed_) {
        return;
    }
    if (panel_) {
        if (mode_ == HoType::MEMORY) {
            panel_->setMemoryPanelItemOff();
        } else {
            panel_->setPanelItemOff(entry->index);
        }
    }
    // The entry stays owned by built_ after it leaves the chosen list, so the pointer is still
    // good for the destroy call below. That call comes again when the round is destroyed.
    entry->poster().off(CustomEvents::ITEM_TAKEN, this, &Round::onItemTaken);
    entry->poster().off(CustomEvents::ITEM_CLICKED, this, &Round::onItemClicked);
    chosen_->remove(*entry);
    checkAllTaken();
    entry->destroy();
}

// Time up wins over an empty list: a last item that lands after the countdown ended does not
// finish the round. Nor does it while a round with a countdown has its clock stopped.
bool Round::allItemTaken() const
{
    if (timeUp_) {
        return false;
    }
    if (panel_ && panel_->countdown() && game().ticker().isStop()) {
        return false;
    }
    return chosen_ && chosen_->empty();
}

// With items left, the buttons that the tap took away come back. Otherwise they stay off and the
// end is scheduled.
void Round::checkAllTaken()
{
    if (!allItemTaken()) {
        addPanelListeners();
        return;
    }
    scheduleEnd();
    if (table().endStopsClock) {
        game().ticker().stopTime();
    }
}

void Round::onTimeEnd(runtime::Event& event)
{
    // The bus carries the end of any timer, so only the event from this panel's own countdown
    // counts.
    if (!panel_ || !panel_->countdown() || objectOf(event).get() != panel_->countdown()) {
        return;
    }
    timeUp_ = true;
    removePanelListeners();
    stopTaking();
}

void Round::gemArrived(const GemStyle& gem)
{
    addScore(game().constants, gem.field, gem.points);
    if (panel_) {
        panel_->showScore(Digits::AtLeastTwo);
    }
}

int Round::secondsLeft() const
{
    return panel_ && panel_->countdown() ? panel_->countdown()->secondsLeft() : 0;
}

void Round::checkStarsInButton(std::uint32_t sceneNumber)
{
    GameInfo* record = road().record;
    // With 10 scenes in the record, numbers 0 to 9 pass and 10 is refused, as is a round without a
    // record.
    if (!record || sceneNumber >= record->sceneInfo.size()) {
        return;
    }
    const int stars = starsFor(secondsLeft(), game().constants.GAME_TIME, STORY_STARS);
    // The record is written out only when the stars were kept as a new best.
    if (keepBestStars(record->sceneInfo[sceneNumber], stars)) {
        game().save().saveData(*record);
    }
}

void Round::destroy()
{
    if (destroyed_) {
        return;
    }
    // The listeners go first and the flag is set next, so that callbacks set off by the teardown
    // below find destroyed_ true and return early.
    removePanelListeners();
    mapButton_.stop();
    destroyed_ = true;
    game().bus().offAll(this);
    clockHold_.release();
    mapHold_.release();
    for (const auto& weak : labels_) {
        if (auto label = weak.lock()) {
            // The tweens are ended before the label goes, or they would keep moving an object no
            // longer on the screen.
            game().tweens().killTweensOf(*label);
            label->removeFromParent();
        }
    }
    labels_.clear();
    for (const auto& weak : pages_) {
        if (auto page = weak.lock()) {
            // A page that is a full screen has its own teardown, which must run before it leaves
            // its parent; a plain picture is just removed.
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
    // The base goes last, since the steps above still use the game, table and scene it provides.
    HoScene::destroy();
}

}  // namespace games
