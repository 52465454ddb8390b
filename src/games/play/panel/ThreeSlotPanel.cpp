#include "games/play/panel/ThreeSlotPanel.h"

#include <algorithm>

#include "games/core/Game.h"
#include "games/core/SwitchButton.h"
#include "games/core/Text.h"
#include "games/core/TimerTextField.h"
#include "games/play/GameScores.h"
#include "games/play/panel/PanelText.h"
#include "games/play/panel/SlotItem.h"
#include "games/play/panel/TimeBar.h"

namespace games {

namespace {

constexpr std::uint32_t SILHOUETTE = 0x191900;
constexpr double QUARTER_TURN = 90;

}  // namespace

ThreeSlotPanel::ThreeSlotPanel(Game& game, const RoundTable& table, HoType mode, const RoundRoad& road)
    : BaseScene(game, game.layout(table.panelLayout)), table_(table), style_(table.slots), mode_(mode), road_(road)
{
    setName("panel");
}

ThreeSlotPanel::~ThreeSlotPanel() = default;

void ThreeSlotPanel::created()
{
    BaseScene::created();
    memoryLeft_ = static_cast<int>(game().constants.NUMBER_HO_ITEMS);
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
    cooldown_.emplace(game(), graphicAs<runtime::Clip>("hint_UNACTIVE_btn"), graphic("hint_btn"), style_.cooldown);
    cooldown_->showReady();
    if (auto* music = graphicAs<SwitchButton>("music_btn")) {
        music->setUpSwitch(game().constants.IS_SOUND, !game().constants.IS_SOUND);
    }
}

void ThreeSlotPanel::makeTime()
{
    hand_ = graphic("MC_progress_bar");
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
        TimeBarSpec spec = style_.timeBar;
        spec.start = game().constants.GAME_TIME;
        timeBar_ = runtime::make<TimeBar>(game(), spec);
        timeBar_->setPosition(style_.timeBarAt.x - timeBar_->width() / 2, style_.timeBarAt.y);
        // On the panel's strip, beneath its other art and the countdown that reads on it.
        const runtime::DisplayObject* strip = graphic("panel_deco");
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
    addChild(centredText(game(), "score", style_.scoreLabel));
    score_.emplace(game(), *this, style_.score, scoreText(scoresOf(game().constants).shown(), Digits::AtLeastTwo));
    if (style_.itemsLabel && style_.items) {
        addChild(centredText(game(), "items", *style_.itemsLabel));
        items_ = centredText(game(), std::to_string(game().constants.NUMBER_HO_ITEMS), *style_.items);
        addChild(items_);
    }
}

void ThreeSlotPanel::btnClick(const ButtonClick& click)
{
    if (table_.panelButtonsOn == EventPlace::Own) {
        postData(*this, CustomEvents::BUTTON_CLICKED, click);
    } else {
        postData(game().bus(), CustomEvents::BUTTON_CLICKED, click);
    }
}

runtime::Ref<runtime::DisplayObject> ThreeSlotPanel::entryView(const PanelEntry& entry) const
{
    if (!entry.picture) {
        TextSpot word = style_.word;
        return centredText(game(), entry.word, word);
    }
    auto picture = runtime::make<runtime::Bitmap>(entry.picture, true);
    picture->setName(entry.name);
    if (mode_ == HoType::SHAPES) {
        picture->setColorTransform(runtime::ColorTransform::tint(SILHOUETTE, 1));
    }
    return picture;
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
    if (index < 0 || index >= static_cast<int>(slots_.size()) || !slots_[index]->showsEntry()) {
        return;
    }
    SlotItem& slot = *slots_[index];
    addScore(game().constants, table_.findField, slot.getItemScore());
    showScore(style_.findDigits);
    slot.removeItem();
    if (!waiting_.empty()) {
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
    cooldown_->start(game().constants.HINT_DELAY);
    if (countdown_) {
        countdown_->takeSeconds(hintSeconds(table_.hint, road_.difficulty));
    }
    if (table_.hint.points > 0) {
        Scores scores = scoresOf(game().constants);
        takePoints(scores, table_.hint.field, table_.hint.points);
        keepScores(game().constants, scores);
        showScore(Digits::AtLeastTwo);
        if (style_.flashesOnHint) {
            score_->flash();
        }
    }
}

void ThreeSlotPanel::showScore(Digits digits)
{
    score_->write(scoreText(scoresOf(game().constants).shown(), digits));
}

std::string ThreeSlotPanel::scoreShown() const
{
    return score_->text().text();
}

void ThreeSlotPanel::animScoreFieldUp()
{
    score_->pulse();
}

void ThreeSlotPanel::onTick()
{
    if (!countdown_ || !hand_) {
        return;
    }
    const int left = countdown_->sTime();
    const double fullTime = game().constants.GAME_TIME;
    hand_->setRotation(left > 0 ? -(QUARTER_TURN - left * QUARTER_TURN / fullTime) : -QUARTER_TURN);
}

runtime::Point ThreeSlotPanel::placePos(int index) const
{
    return {FIRST_SLOT.x + SLOT_STEP * index + SlotItem::ENTRY_CENTRE.x, FIRST_SLOT.y + SlotItem::ENTRY_CENTRE.y};
}

void ThreeSlotPanel::showWord(int index, std::string_view text)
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
    if (cooldown_) {
        cooldown_->stop();
    }
    if (score_) {
        score_->stop();
    }
    BaseScene::destroy();
}

}  // namespace games
