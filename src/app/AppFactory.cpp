#include "app/AppFactory.h"

#include "runtime/display/Container.h"

namespace app {

runtime::Ref<runtime::DisplayObject> makeApp(AppSetup&)
{
    // The host's document object is built here once the host lands; until then the stage shows its background.
    return runtime::make<runtime::Container>();
}

}  // namespace app
