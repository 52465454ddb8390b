/*
 * Decides how a round ends, by its finds or by its clock, and turns the seconds left into stars.
 * checkAllTaken either schedules the ending or gives the panel its buttons back; onTimeEnd sets
 * timeUp_, after which allItemTaken stays false and the round cannot finish.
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

constexpr StarBounds STORY_STARS{0.85, 0.45};

}  // namespace

void BaseHO::holdClock()
{
    // A clock that is already stopped gets no further hold from here.
    if (!game().ticker().isStop()) {
        clockHold_ = game().ticker().hold();
    }
}

bool BaseHO::allItemTaken() const
{
    if (timeUp_) {
        return false;
    }
    if (panel_ && panel_->timerTextField() && game().ticker().isStop()) {
        return false;
    }
    return chosen_ && chosen_->empty();
}

void BaseHO::checkAllTaken()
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

void BaseHO::onTimeEnd(runtime::Event& event)
{
    // The event comes over the shared bus, so one from any countdown but this panel's own is
    // ignored.
    if (!panel_ || !panel_->timerTextField() || objectOf(event).get() != panel_->timerTextField()) {
        return;
    }
    timeUp_ = true;
    removePanelListeners();
    stopTaking();
}

int BaseHO::secondsLeft() const
{
    return panel_ && panel_->timerTextField() ? panel_->timerTextField()->secondsLeft() : 0;
}

void BaseHO::checkStarsInButton(std::uint32_t sceneNumber)
{
    GameInfo* record = road().record;
    // With five scenes on record, numbers 0 to 4 pass and 5 is turned away.
    if (!record || sceneNumber >= record->sceneInfo.size()) {
        return;
    }
    const int stars = starsFor(secondsLeft(), game().constants.GAME_TIME, STORY_STARS);
    // The record is saved only when the new stars beat the stored ones.
    if (keepBestStars(record->sceneInfo[sceneNumber], stars)) {
        game().save().saveData(*record);
    }
}

}  // namespace games
