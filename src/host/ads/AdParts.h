#pragma once
/// What the ad managers and the network adapters are made with: start-up's setup (settings, debug log, timing
/// and the two managers once they exist), the app's extensions with the stand-ins the build switches on, usage
/// tracking, what a service that shows something needs, and the run's web client and stores.

#include "host/core/IHostServices.h"
#include "host/core/ServiceFactory.h"
#include "host/services/ServiceRuntime.h"
#include "host/services/gameservices/ServiceParts.h"
#include "runtime/extensions/ExtensionBridge.h"

namespace host {

struct AdParts {
    ServiceSetup& setup;
    runtime::ExtensionBridge& extensions;
    ITrackingManager& tracking;
    ServiceParts display;
    ServiceRuntime& runtime;
};

}  // namespace host
