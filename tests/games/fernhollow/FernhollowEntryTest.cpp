#include "games/fernhollow/FernhollowEntry.h"

#include <gtest/gtest.h>

#include "games/PackagedGame.h"

namespace games::fernhollow {
namespace {

TEST(FernhollowEntry, LoadsItsPackagedModuleAndStartsAtTheMenu)
{
    testing::PackagedGame loaded(std::string(ENTRY), makeEntry);
    // The host is ready first, so the menu's log line goes out while the game declares itself ready.
    testing::expectStarted(loaded, "Fernhollow", {"reportGameState -> GAMESTATE_MAIN_MENU"});
}

}  // namespace
}  // namespace games::fernhollow
