#pragma once
/// The stand-in for the publisher family's mediation extension, which a build's descriptor switches on by
/// listing the extension's id in its build value `standIns` (and among its extensions). It takes every native
/// call; once a kind of rewarded advert is set up it reports one ready, shows a card that says it is a stand-in
/// for each advert, interstitial and offer wall it is asked for, and reports what the player did with the card
/// as the extension would: granted, dismissed, failed, currency granted. Tests script the plain stand-in instead.

#include <string_view>

#include "host/services/gameservices/ServiceParts.h"
#include "runtime/extensions/ExtensionStandIn.h"

namespace host {

/// Currency the stand-in's offer wall grants.
inline constexpr int ADQUILL_STAND_IN_OFFER = 25;

/// The stand-in; what it shows goes on top of `parts`' stage.
runtime::Ref<runtime::ExtensionStandIn> makeAdquillStandIn(ServiceParts parts);

}  // namespace host
