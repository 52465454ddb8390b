#pragma once
/// A host that runs with the publisher's services: start-up's factory makes the stores, clients and reports,
/// and the hub's makers put the house adverts, the news panel, the daily update and the more-games page on the
/// stage. The app calls it once, before the host's document object goes on the stage.

#include <memory>

#include "host/core/ServiceFactory.h"
#include "host/services/ServiceRuntime.h"
#include "host/services/gameservices/ServiceHooks.h"

namespace host {

struct Host;

/// Fills `host.makers` and answers the factory to hand to the document object.
std::shared_ptr<ServiceFactory> usePublisherServices(Host& host, ServiceRuntime runtime);

/// The host's side of what the services ask of it: its layers on the stage, the hosted game, the overlays and
/// the modules of art.
ServiceHooks serviceHooks(Host& host);

}  // namespace host
