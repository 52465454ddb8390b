// The driver's clock: `wait` runs the app by the virtual clock, from one due time to the next, without drawing.
#include "drive/Driver.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "drive/CommandWords.h"

namespace drive {

using Json = nlohmann::ordered_json;

namespace {

/// How long a new request may take, in real time, before `wait` moves the clock on without it.
constexpr auto REQUEST_GRACE = std::chrono::seconds(1);
/// The longest `wait`, so that a typo cannot run frames for a year.
constexpr double LONGEST_WAIT_S = 24 * 3600;

}  // namespace

Json Driver::wait(const Words& words)
{
    const auto seconds = words.size() == 2 ? number(words[1]) : std::nullopt;
    if (!seconds || *seconds < 0 || *seconds > LONGEST_WAIT_S) {
        return failure("wait takes a number of seconds");
    }
    auto& runner = world_->runner();
    // A request in flight is given a moment of real time first, so that its answer lands in this wait.
    const auto giveUp = std::chrono::steady_clock::now() + REQUEST_GRACE;
    runner.turn(false);
    while (runner.busy() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runner.turn(false);
    }
    runUntil(machine_->clock().nowMs() + *seconds * 1000);
    return ok();
}

void Driver::runUntil(double untilMs)
{
    auto& runner = world_->runner();
    auto& clock = machine_->manualClock();
    runner.turn(false);
    while (true) {
        const auto next = runner.nextDueMs();
        if (!next || *next > untilMs) {
            break;
        }
        // Something due now has just run; the scheduler moves its due times on, so the clock need not.
        clock.set(std::max(*next, clock.nowMs()));
        runner.turn(false);
        if (*next <= clock.nowMs() && runner.nextDueMs() == next) {
            break;  // a due time that does not move on would hold the driver for ever
        }
    }
    clock.set(untilMs);
    runner.turn(false);
}

}  // namespace drive
