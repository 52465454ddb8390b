/*
 * Feeds a find list through three slots and keeps the score, countdown and items counter in step.
 * fill puts the first entries into slots and queues the rest; each find reported through
 * setPanelItemOff banks the slot's falling score, clears the slot and draws the next entry from
 * the queue. A memory round has no slots and counts down memoryLeft_ instead. created builds the
 * parts that the other methods use, and destroy takes the ticker subscription off before those
 * parts go.
 */
#include "games/play/panel/ThreeSlotPanel.h"

#include <algorithm>

#include "games/core/Game.h"
#include "games/core/SwitchButton.h"
#include "games/core/Text.h"
#include "games/core/TimerTextField.h"
#include "games/play/GameScores.h"
#include "games/play/panel/BaseTimeBar.h"
#include "games/play/panel/PanelText.h"
#include "games/play/panel/SlotItem.h"

namespace games {

namespace {

constexpr double QUARTER_TURN = 90;

}  // namespace

ThreeSlotPanel::ThreeSlotPanel(Game& game, const RoundTable& table, HoType mode, const RoundRoad& road)
    : PanelHo(game, table, mode, road), style_(table.slots)
{
}

ThreeSlotPanel::~ThreeSlotPanel() = default;

void ThreeSlotPanel::created()
{
    BaseScene::created();
    memoryLeft_ = static_cast<int>(game().constants.NUMBER_HO_ITEMS);
    // With no slots in a memory round, fill would queue every entry and setPanelItemOff refuses
    // every index.
    if (mode_ != HoType::MEMORY) {
        for (int i = 0; i < SLOTS; ++i) {
            auto slot = runtime::make<SlotItem>(game());
            slot->setPosition(FIRST_SLOT.x + SLOT_STEP * i, FIRST_SLOT.y);
            addChild(slot);
            slots_.push_back(slot);
        }
    }
    makeTime();
    makeTexts();
    makeCooldown(style_.cooldown);
    if (auto* music = graphicAs<SwitchButton>("music_btn")) {
        music->setUpSwitch(game().constants.IS_SOUND, !game().constants.IS_SOUND);
    }
}

void ThreeSlotPanel::makeTime()
{
    hand_ = graphic("MC_progress_bar");
    // Without a countdown, countdown_ and timeBar_ stay null, which later code tests for.
    if (!hasCountdown(table_, game().constants.gameMode, road_.difficulty)) {
        if (hand_) {
            hand_->setAlpha(0);
        }
        return;
    }
    countdown_ = runtime::make<TimerTextField>(game(), game().constants.GAME_TIME);
    countdown_->setPosition(style_.countdownAt.x, style_.countdownAt.y);
    addChild(countdown_);
    if (style_.time == TimeDisplay::Bar) {
        // A copy, because the style belongs to the shared table and the start value is this
        // level's own.
        TimeBarSpec spec = style_.timeBar;
        spec.start = game().constants.GAME_TIME;
        timeBar_ = runtime::make<BaseTimeBar>(game(), spec);
        timeBar_->setPosition(style_.timeBarAt.x - timeBar_->width() / 2, style_.timeBarAt.y);
        // On the panel's strip, beneath its other art and the countdown that reads on it.
        const runtime::DisplayObject* strip = graphic("panel_deco");
        // One above the strip's index draws the bar just over it; with no strip the bar goes to
        // the very back.
        addChildAt(timeBar_, strip ? childIndex(*strip) + 1 : 0);
        timeBar_->init();
    } else if (hand_) {
        hand_->setAlpha(1);
        // After the countdown, which has already subscribed, so that it has counted the tick the hand shows.
        game().ticker().on(CustomEvents::TIME_TICK, this, &ThreeSlotPanel::onTick);
        hearsTicks_ = true;
    }
}

void ThreeSlotPanel::makeTexts()
{
    makeScore("score", style_.scoreLabel, style_.score);
    if (style_.itemsLabel && style_.items) {
        addChild(centredText(game(), "items", *style_.itemsLabel));
        items_ = centredText(game(), std::to_string(game().constants.NUMBER_HO_ITEMS), *style_.items);
        addChild(items_);
    }
}

runtime::Ref<runtime::DisplayObject> ThreeSlotPanel::entryView(const PanelEntry& entry) const
{
    if (!entry.picture) {
        TextSpot word = style_.word;
        return centredText(game(), entry.word, word);
    }
    return entryPicture(entry);
}

void ThreeSlotPanel::fill(std::vector<PanelEntry> entries)
{
    waiting_.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i < slots_.size()) {
            slots_[i]->addItem(entryView(entries[i]));
        } else {
            waiting_.push_back(std::move(entries[i]));
        }
    }
}

void ThreeSlotPanel::setPanelItemOff(int index)
{
    // The index names a slot, not a list position, and slot numbers do not shift after a find. A
    // slot left empty once the queue has run out is refused here, so it cannot score again.
    if (index < 0 || index >= static_cast<int>(slots_.size()) || !slots_[index]->showsEntry()) {
        return;
    }
    SlotItem& slot = *slots_[index];
    // Must be read before removeItem, which ends the bar and makes the slot's score 0.
    addScore(game().constants, table_.findField, slot.getItemScore());
    showScore(style_.findDigits);
    slot.removeItem();
    if (!waiting_.empty()) {
        // entryView reads the queue's front by reference, so the pop comes after.
        slot.addItem(entryView(waiting_.front()));
        waiting_.pop_front();
    }
    showItemsLeft(itemsLeft());
}

void ThreeSlotPanel::setMemoryPanelItemOff()
{
    addScore(game().constants, table_.findField, MEMORY_FIND_POINTS);
    // The round's own count: the play state's number of items is what the next memory round asks for.
    memoryLeft_ = std::max(memoryLeft_ - 1, 0);
    showScore(style_.findDigits);
    showItemsLeft(memoryLeft_);
}

int ThreeSlotPanel::itemsLeft() const
{
    if (mode_ == HoType::MEMORY) {
        return memoryLeft_;
    }
    // With 12 entries, 3 shown and 9 waiting give 12; after one find it is 3 and 8.
    int shown = 0;
    for (const auto& slot : slots_) {
        shown += slot->showsEntry() ? 1 : 0;
    }
    return shown + static_cast<int>(waiting_.size());
}

void ThreeSlotPanel::showItemsLeft(int count)
{
    if (items_) {
        items_->updateText(std::to_string(count));
    }
}

void ThreeSlotPanel::disableHint()
{
    startHintCooldown();
    // The seconds are charged above even when the hint costs no points.
    if (table_.hint.points > 0) {
        takeHintPoints();
        if (style_.flashesOnHint) {
            score_->flash();
        }
    }
}

void ThreeSlotPanel::onTick()
{
    if (!countdown_ || !hand_) {
        return;
    }
    const int left = countdown_->sTime();
    const double fullTime = game().constants.GAME_TIME;
    // Goes from 0 at full time to -90 at none: with 150 of 600 left it is -(90 - 22.5) = -67.5.
    // Zero or less stays at -90.
    hand_->setRotation(left > 0 ? -(QUARTER_TURN - left * QUARTER_TURN / fullTime) : -QUARTER_TURN);
}

runtime::Point ThreeSlotPanel::placePos(int index) const
{
    // Slot 1 gives x 225 + 180 + 90 = 495 and y 513 + 50 = 563. This needs no slot to exist, so it
    // also answers in a memory round.
    return {FIRST_SLOT.x + SLOT_STEP * index + SlotItem::ENTRY_CENTRE.x, FIRST_SLOT.y + SlotItem::ENTRY_CENTRE.y};
}

void ThreeSlotPanel::updateMultiItemText(int index, std::string_view text)
{
    static_cast<void>(index);
    static_cast<void>(text);
}

void ThreeSlotPanel::destroy()
{
    if (hearsTicks_) {
        game().ticker().off(CustomEvents::TIME_TICK, this, &ThreeSlotPanel::onTick);
        hearsTicks_ = false;
    }
    if (countdown_) {
        countdown_->destroy();
    }
    if (timeBar_) {
        timeBar_->destroy();
    }
    for (const auto& slot : slots_) {
        slot->destroy();
    }
    PanelHo::destroy();
}

}  // namespace games
