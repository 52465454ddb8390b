/*
 * Settles how a round ends: by the last item taken or by the countdown running out. checkAllTaken
 * asks allItemTaken and either gives the panel buttons back or schedules the end, while onTimeEnd
 * sets timeUp_, which makes allItemTaken false from then on. The time left then decides the stars
 * kept in the progress record.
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

constexpr StarBounds STORY_STARS{0.85, 0.45};

}  // namespace

void Round::holdClock()
{
    if (!game().ticker().isStop()) {
        // Storing the hold keeps it in force until clockHold_ is released or replaced.
        clockHold_ = game().ticker().hold();
    }
}

bool Round::allItemTaken() const
{
    if (timeUp_) {
        return false;
    }
    if (panel_ && panel_->countdown() && game().ticker().isStop()) {
        return false;
    }
    // Before the entries are chosen there is no list, and that counts as not finished.
    return chosen_ && chosen_->empty();
}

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
    if (!panel_ || !panel_->countdown() || objectOf(event).get() != panel_->countdown()) {
        return;
    }
    timeUp_ = true;
    removePanelListeners();
    stopTaking();
}

int Round::secondsLeft() const
{
    // A round without a countdown reports 0, and its stars are worked out from that 0.
    return panel_ && panel_->countdown() ? panel_->countdown()->secondsLeft() : 0;
}

void Round::checkStarsInButton(std::uint32_t sceneNumber)
{
    GameInfo* record = road().record;
    if (!record || sceneNumber >= record->sceneInfo.size()) {
        return;
    }
    const int stars = starsFor(secondsLeft(), game().constants.GAME_TIME, STORY_STARS);
    if (keepBestStars(record->sceneInfo[sceneNumber], stars)) {
        game().save().saveData(*record);
    }
}

}  // namespace games
