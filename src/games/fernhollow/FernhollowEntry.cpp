#include "games/fernhollow/FernhollowEntry.h"

#include "games/fernhollow/FernhollowTables.h"
#include "games/flow/Main.h"

namespace games::fernhollow {

bridge::EntryInstance makeEntry(const bridge::EntryContext& context)
{
    return Main::make(context, Main::Parts{gameTable(), flowTable(), nullptr});
}

}  // namespace games::fernhollow
