// The driver's input commands: taps, the pointer step by step and keys, all through the machine's input path.
#include "drive/Driver.h"

#include "drive/CommandWords.h"

namespace drive {

using Json = nlohmann::ordered_json;

namespace {

/// Taps further apart than this are never one double tap; the stage's own limit is 400 ms.
constexpr double TAP_SEPARATION_MS = 500;
/// The two taps of a `doubletap`.
constexpr double DOUBLE_TAP_GAP_MS = 100;

}  // namespace

void Driver::send(runtime::InputEvent input)
{
    machine_->pushInput(std::move(input));
    world_->runner().turn(false);
}

runtime::Point Driver::toWindow(runtime::Point stagePoint) const
{
    return world_->stage().stageToWindow(stagePoint);
}

void Driver::pressAndRelease(runtime::Point stagePoint)
{
    const auto at = toWindow(stagePoint);
    send(runtime::PointerInput{runtime::PointerPhase::Move, at.x, at.y});
    send(runtime::PointerInput{runtime::PointerPhase::Press, at.x, at.y});
    send(runtime::PointerInput{runtime::PointerPhase::Release, at.x, at.y});
}

Json Driver::tap(const Words& words, std::string_view line)
{
    std::optional<runtime::Point> point;
    if (words.size() == 3 && number(words[1]) && number(words[2])) {
        point = runtime::Point{*number(words[1]), *number(words[2])};
    } else if (words.size() >= 2) {
        // The topmost node of that name is the last one drawn; a name may hold spaces.
        const std::string name = argument(line);
        const auto target = findNamed(dumpTree(world_->stage(), {}), name);
        if (!target.hit) {
            return failure(target.named ? "nothing can tap \"" + name + "\": it takes no input or is covered"
                                        : "no node is named \"" + name + "\"");
        }
        point = runtime::Point{target.hit->first, target.hit->second};
    } else {
        return failure("tap takes X Y or a NAME");
    }
    // Two taps never make a double tap: the second waits until the first is too long ago.
    if (lastTapMs_ && machine_->clock().nowMs() < *lastTapMs_ + TAP_SEPARATION_MS) {
        runUntil(*lastTapMs_ + TAP_SEPARATION_MS);
    }
    pressAndRelease(*point);
    lastTapMs_ = machine_->clock().nowMs();
    Json answer = ok();
    answer["at"] = {point->x, point->y};
    return answer;
}

Json Driver::doubleTap(const Words& words)
{
    if (words.size() != 3 || !number(words[1]) || !number(words[2])) {
        return failure("doubletap takes X Y");
    }
    const runtime::Point point{*number(words[1]), *number(words[2])};
    if (lastTapMs_ && machine_->clock().nowMs() < *lastTapMs_ + TAP_SEPARATION_MS) {
        runUntil(*lastTapMs_ + TAP_SEPARATION_MS);
    }
    pressAndRelease(point);
    runUntil(machine_->clock().nowMs() + DOUBLE_TAP_GAP_MS);
    pressAndRelease(point);
    lastTapMs_ = machine_->clock().nowMs();
    return ok();
}

Json Driver::pointer(const Words& words, runtime::PointerPhase phase)
{
    if (words.size() != 3 || !number(words[1]) || !number(words[2])) {
        return failure(words.front() + " takes X Y");
    }
    const auto at = toWindow({*number(words[1]), *number(words[2])});
    send(runtime::PointerInput{phase, at.x, at.y});
    return ok();
}

Json Driver::key(const Words& words)
{
    if (words.size() != 2 || (words[1] != "back" && words[1] != "backspace")) {
        return failure("key takes back or backspace");
    }
    const auto which = words[1] == "back" ? runtime::Key::Back : runtime::Key::Backspace;
    send(runtime::KeyInput{which, true});
    send(runtime::KeyInput{which, false});
    return ok();
}

}  // namespace drive
