/*
 * Loads the game through its real entry and hands it to the shared start-up checks, with no log
 * line expected.
 */
#include "games/ashgrove/AshgroveEntry.h"

#include <gtest/gtest.h>

#include "games/PackagedGame.h"

namespace games::ashgrove {
namespace {

TEST(AshgroveEntry, LoadsItsPackagedModuleAndStartsAtTheMenu)
{
    testing::PackagedGame loaded(std::string(ENTRY), makeEntry);
    testing::expectStarted(loaded, "Ashgrove");
}

}  // namespace
}  // namespace games::ashgrove
