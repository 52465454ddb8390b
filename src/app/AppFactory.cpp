/*
 * Joins the host to the games it offers: makeApp gathers the run's objects into the host's setup
 * and builds the host from it, passing registerGames as a callback that fills an entry registry.
 */
#include "app/AppFactory.h"

#include "games/ashgrove/AshgroveEntry.h"
#include "games/briarstone/BriarstoneEntry.h"
#include "games/fernhollow/FernhollowEntry.h"
#include "host/hub/HostApp.h"
#include "runtime/machine/Runner.h"
#include "runtime/net/Network.h"

namespace app {

void registerGames(bridge::EntryRegistry& entries)
{
    entries.add(games::ashgrove::ENTRY, games::ashgrove::makeEntry);
    entries.add(games::fernhollow::ENTRY, games::fernhollow::makeEntry);
    entries.add(games::briarstone::ENTRY, games::briarstone::makeEntry);
}

runtime::Ref<runtime::DisplayObject> makeApp(AppSetup& setup)
{
    // These values are matched by position, so a member inserted or moved in HostAppSetup shifts
    // what the ones after it mean here.
    host::HostAppSetup hostSetup{setup.machine,          setup.stage,  setup.scheduler,  setup.sound,
                                 setup.random,           setup.runner, setup.descriptor, setup.options.settings,
                                 setup.options.services, nullptr,      registerGames,    &setup.network.http()};
    hostSetup.network = &setup.network;
    hostSetup.files = &setup.files;
    return runtime::make<host::HostApp>(std::move(hostSetup));
}

}  // namespace app
