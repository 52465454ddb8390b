/*
 * Hands `Main::make` the game's two value tables and a newly made screens object built from
 * Fernhollow's screen table, one for each call.
 */
#include "games/fernhollow/FernhollowEntry.h"

#include "games/fernhollow/FernhollowTables.h"
#include "games/flow/Main.h"
#include "games/flow/ScreenSetScreens.h"
#include "games/screens/ScreenTables.h"

namespace games::fernhollow {

bridge::EntryInstance makeEntry(const bridge::EntryContext& context)
{
    return Main::make(context,
                      Main::Parts{gameTable(), flowTable(), std::make_unique<ScreenSetScreens>(fernhollowScreens())});
}

}  // namespace games::fernhollow
