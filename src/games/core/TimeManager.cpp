/*
 * Drives one repeating timer from two inputs, the stopped flag and the count of holds; whatever
 * changes either calls `update`, which starts or cancels the timer to match.
 */
#include "games/core/TimeManager.h"

#include "games/core/CustomEvents.h"
#include "runtime/time/Timers.h"

namespace games {

TimeManager::TimeManager(runtime::Timers& timers) : timers_(timers) {}

void TimeManager::startTime()
{
    stopped_ = false;
    update();
}

void TimeManager::stopTime()
{
    stopped_ = true;
    update();
}

PauseHold TimeManager::hold()
{
    ++holds_;
    update();
    return PauseHold(self<TimeManager>());
}

void TimeManager::let()
{
    if (holds_ > 0) {
        --holds_;
    }
    update();
}

void TimeManager::renew()
{
    // Holds are not cleared here, so a pause outlives the level.
    stopTime();
    offEverything();
}

void TimeManager::update()
{
    const bool shouldTick = !stopped_ && holds_ == 0;
    // Leaving a running timer alone keeps its part of the second.
    if (shouldTick == ticking_.active()) {
        return;
    }
    if (shouldTick) {
        ticking_ = timers_.every(TICK_MS, [this] { tick(); });
    } else {
        ticking_.cancel();
    }
}

void TimeManager::tick()
{
    postObject(*this, CustomEvents::TIME_TICK, *this);
}

}  // namespace games
