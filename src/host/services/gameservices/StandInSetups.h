#pragma once
/// What each stand-in kit answers, one setter-up per kit: the game and rewards services in one file, the device's
/// own kits (push, notifications, the launcher, the share sheet, the rate prompt) in another.

#include <cstddef>
#include <string>

#include "host/services/gameservices/StandInNotice.h"
#include "runtime/extensions/ExtensionStandIn.h"

namespace host::standins {

/// The text argument at `index`, or empty when it is missing or not text.
inline std::string textAt(const runtime::ExtensionArgs& args, std::size_t index)
{
    return index < args.size() && args[index].is_string() ? args[index].get<std::string>() : std::string();
}

void playGames(runtime::ExtensionStandIn& kit, StandInNotice& notice);
void gameCircle(runtime::ExtensionStandIn& kit, StandInNotice& notice);
void sessionM(runtime::ExtensionStandIn& kit, StandInNotice& notice);
void lootsie(runtime::ExtensionStandIn& kit, StandInNotice& notice);
void push(runtime::ExtensionStandIn& kit);
void quickLaunch(runtime::ExtensionStandIn& kit, StandInNotice& notice);
void shareSheet(runtime::ExtensionStandIn& kit, StandInNotice& notice);
void localNotifications(runtime::ExtensionStandIn& kit, StandInNotice& notice);
void ratePrompt(runtime::ExtensionStandIn& kit, StandInNotice& notice);

}  // namespace host::standins
