/*
 * Builds Ashgrove by handing the shared Main its two constant tables and a screen provider that is
 * made anew on each call.
 */
#include "games/ashgrove/AshgroveEntry.h"

#include "games/ashgrove/AshgroveTables.h"
#include "games/flow/Main.h"
#include "games/flow/ScreenSetScreens.h"
#include "games/screens/ScreenTables.h"

namespace games::ashgrove {

bridge::EntryInstance makeEntry(const bridge::EntryContext& context)
{
    return Main::make(context,
                      Main::Parts{gameTable(), flowTable(), std::make_unique<ScreenSetScreens>(ashgroveScreens())});
}

}  // namespace games::ashgrove
