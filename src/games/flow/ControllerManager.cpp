/*
 * Switches controllers in a loop rather than by recursion. A posted name is checked against the
 * menu controller's name and the flow table, the running controller is destroyed, and the matching
 * factory makes the next one. A change posted while that one is being made is parked in `next_`,
 * and the loop goes round again for it.
 */
#include "games/flow/ControllerManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "games/core/CustomEvents.h"
#include "games/flow/Flow.h"
#include "games/flow/GuiController.h"

namespace games {

ControllerManager::~ControllerManager()
{
    destroy();
}

void ControllerManager::start()
{
    // Made before the subscription below: `making_` is not set here, so a change posted during
    // this call must not reach onChangeController.
    current_ = runtime::make<GuiController>(flow_, GuiController::Start::WITH_SPLASH);
    flow_.game().bus().on(CustomEvents::CHANGE_CONTROLLER, this, &ControllerManager::onChangeController);
}

void ControllerManager::destroy()
{
    // Drops the subscription only; `current_` stays, so the flow can still fetch the running
    // controller and destroy it.
    flow_.game().bus().offAll(this);
}

runtime::Ref<BaseController> ControllerManager::make(std::string_view name)
{
    if (name == MENU_CONTROLLER) {
        return runtime::make<GuiController>(flow_);
    }
    for (const ControllerEntry& entry : flow_.table().controllers) {
        if (entry.name == name) {
            return entry.make(flow_);
        }
    }
    return nullptr;
}

bool ControllerManager::knows(std::string_view name) const
{
    const auto& entries = flow_.table().controllers;
    return name == MENU_CONTROLLER || std::any_of(entries.begin(), entries.end(),
                                                  [name](const ControllerEntry& entry) { return entry.name == name; });
}

void ControllerManager::onChangeController(runtime::Event& event)
{
    const std::string* name = payloadOf<std::string>(event);
    // Checked before anything is torn down, so an unknown name cannot cost the running controller.
    if (!name || !knows(*name)) {
        flow_.game().log(fmt::format("No controller answers to \"{}\"; the flow stays where it is", name ? *name : ""));
        return;
    }
    if (making_) {
        // Asked by a controller as it starts (its first board refused, say): it stands first, then goes.
        next_ = *name;
        return;
    }
    std::string wanted = *name;
    // If "a" posts "b" as it starts, the first pass makes "a" and finds "b" in `next_`; the second
    // destroys "a", makes "b", finds `next_` empty and returns.
    for (;;) {
        // The running controller goes first, so that the new one starts on an empty root.
        const runtime::Ref<BaseController> leaving = std::move(current_);
        if (leaving) {
            leaving->destroy();
        }
        making_ = true;
        current_ = make(wanted);
        making_ = false;
        if (!next_) {
            return;
        }
        wanted = std::move(*next_);
        next_.reset();
    }
}

}  // namespace games
