/*
 * Carries a find from the tap on an item to its removal from the round. The tap is matched to its
 * entry by the object that posted it, then scored and labelled; once the whole chosen list is
 * tapped, the clock is held and taking stops. When the entry later reports itself taken, its panel
 * place is cleared, it leaves the chosen list, and it is destroyed. Both handlers do nothing once
 * the round is destroyed or has no chosen list.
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

void BaseHO::onHitClick()
{
    BaseGameScene::onHitClick();
    if (panel_) {
        panel_->disableHint();
    }
}

HoItem* BaseHO::getItem()
{
    return chosen_ ? chosen_->getItem() : nullptr;
}

FindEntry* BaseHO::entryOf(const runtime::Object* poster) const
{
    for (const auto& entry : built_.entries) {
        if (&entry->poster() == poster) {
            return entry.get();
        }
    }
    return nullptr;
}

// Forgets the remembered target whatever the answer, so one find accounts for one tap at most and
// cannot match a later one.
bool BaseHO::tapFound(const runtime::Event& tap)
{
    const bool found = foundTap_ && tap.target() == foundTap_;
    foundTap_ = nullptr;
    return found;
}

void BaseHO::itemclicked(runtime::Event& event)
{
    FindEntry* entry = entryOf(event.currentTarget());
    if (!entry || !chosen_ || timeUp_ || destroyed_) {
        return;
    }
    foundTap_ = objectOf(event).get();
    resetWrongTaps();
    // Points, score display and label come with an entry's first tap only; further taps on it
    // still reset the wrong taps and can complete the list.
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
    if (!chosen_ || chosen_->allTapped()) {
        removePanelListeners();
        holdClock();
        stopTaking();
    }
}

void BaseHO::goodLabel()
{
    // The label is kept in labels_ and its callback may run late, so it holds the round weakly: a
    // strong reference would form a cycle.
    runtime::Weak<BaseHO> self = this->self<BaseHO>();
    auto label = runtime::make<BadClick>(game(), table().labels, BadClick::Kind::Find, [self] {
        if (auto round = self.lock(); round && round->panel_) {
            round->panel_->animScoreFieldUp();
        }
    });
    label->setPosition(lastPress().x, lastPress().y);
    game().root().addChild(label);
    labels_.push_back(label);
}

void BaseHO::itemtaken(runtime::Event& event)
{
    FindEntry* entry = entryOf(event.currentTarget());
    if (!entry || !chosen_ || destroyed_) {
        return;
    }
    // The panel is told while index still names this entry's place; remove() may then give that
    // place to another entry.
    if (panel_) {
        if (mode_ == HoType::MEMORY) {
            panel_->setMemoryPanelItemOff();
        } else {
            panel_->setPanelItemOff(entry->index);
        }
    }
    entry->poster().off(CustomEvents::ITEM_TAKEN, this, &BaseHO::itemtaken);
    entry->poster().off(CustomEvents::ITEM_CLICKED, this, &BaseHO::itemclicked);
    chosen_->remove(*entry);
    checkAllTaken();
    entry->destroy();
}

void BaseHO::gemArrived(const GemStyle& gem)
{
    addScore(game().constants, gem.field, gem.points);
    if (panel_) {
        panel_->showScore(Digits::AtLeastTwo);
    }
}

}  // namespace games
