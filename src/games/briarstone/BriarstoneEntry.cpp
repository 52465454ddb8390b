/*
 * Builds the game from the two shared tables and a screen set holder that is made new at each
 * call, so two loads never share one.
 */
#include "games/briarstone/BriarstoneEntry.h"

#include "games/briarstone/BriarstoneTables.h"
#include "games/flow/Main.h"
#include "games/flow/ScreenSetScreens.h"
#include "games/screens/ScreenTables.h"

namespace games::briarstone {

bridge::EntryInstance makeEntry(const bridge::EntryContext& context)
{
    return Main::make(context,
                      Main::Parts{gameTable(), flowTable(), std::make_unique<ScreenSetScreens>(briarstoneScreens())});
}

}  // namespace games::briarstone
