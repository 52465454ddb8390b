#include "games/ashgrove/AshgroveEntry.h"

#include "games/ashgrove/AshgroveTables.h"
#include "games/flow/Main.h"

namespace games::ashgrove {

bridge::EntryInstance makeEntry(const bridge::EntryContext& context)
{
    return Main::make(context, Main::Parts{gameTable(), flowTable(), nullptr});
}

}  // namespace games::ashgrove
