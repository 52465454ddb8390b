#include "app/AppFactory.h"

#include "host/hub/HostApp.h"
#include "runtime/machine/Runner.h"
#include "runtime/net/Network.h"

namespace app {

runtime::Ref<runtime::DisplayObject> makeApp(AppSetup& setup)
{
    host::HostAppSetup hostSetup{setup.machine,
                                 setup.stage,
                                 setup.scheduler,
                                 setup.sound,
                                 setup.random,
                                 setup.runner,
                                 setup.descriptor,
                                 setup.options.settings,
                                 setup.options.services,
                                 nullptr,
                                 {},
                                 &setup.network.http()};
    return runtime::make<host::HostApp>(std::move(hostSetup));
}

}  // namespace app
