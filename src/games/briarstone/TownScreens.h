#pragma once
/// The screens of the load for Briarstone's mode controllers, which show maps, choosers, messages and tutorials
/// that only they show: the set that the town's entry hands its flow.

namespace games {
class Flow;
class ScreenSet;
}  // namespace games

namespace games::briarstone {

/// Throws when the flow has no screen set, which only a wrongly made entry gives.
ScreenSet& townScreens(Flow& flow);

}  // namespace games::briarstone
