#include "games/briarstone/BriarstoneEntry.h"

#include "games/briarstone/BriarstoneScreens.h"
#include "games/briarstone/BriarstoneTables.h"
#include "games/flow/Main.h"

namespace games::briarstone {

bridge::EntryInstance makeEntry(const bridge::EntryContext& context)
{
    return Main::make(context, Main::Parts{gameTable(), flowTable(), std::make_unique<BriarstoneScreens>()});
}

}  // namespace games::briarstone
