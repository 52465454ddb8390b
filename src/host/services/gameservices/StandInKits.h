#pragma once
/// The stand-ins that a build's descriptor can switch on for the vendors' kits that have no desktop side: the
/// game services, the rewards services, analytics, push, local notifications, the rate prompt, the lock-screen
/// launcher and the share sheet. Each
/// takes every call its service makes, answers as a signed-in, online kit would, sends the events the real kit
/// would send, and shows on screen what the real kit would show. The build value `standIns` lists their ids,
/// separated by ";"; a listed id must also be among the descriptor's extensions to be found.

#include <memory>
#include <string_view>
#include <vector>

#include "host/services/gameservices/StandInNotice.h"
#include "runtime/extensions/ExtensionStandIn.h"

namespace host {

inline constexpr std::string_view STAND_INS_VALUE = "standIns";

/// The stand-in for the kit of `id`, or null for an id that has none. `notice` must outlive it.
runtime::Ref<runtime::ExtensionStandIn> makeStandInKit(std::string_view id, StandInNotice& notice);

/// The ids that have a stand-in.
std::vector<std::string_view> standInKitIds();

}  // namespace host
