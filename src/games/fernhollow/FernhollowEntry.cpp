#include "games/fernhollow/FernhollowEntry.h"

#include "games/fernhollow/FernhollowScreens.h"
#include "games/fernhollow/FernhollowTables.h"
#include "games/flow/Main.h"

namespace games::fernhollow {

bridge::EntryInstance makeEntry(const bridge::EntryContext& context)
{
    return Main::make(context, Main::Parts{gameTable(), flowTable(), std::make_unique<FernhollowScreens>()});
}

}  // namespace games::fernhollow
