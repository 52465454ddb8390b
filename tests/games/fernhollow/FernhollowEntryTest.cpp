#include "games/fernhollow/FernhollowEntry.h"

#include <gtest/gtest.h>

#include "games/PackagedGame.h"

namespace games::fernhollow {
namespace {

TEST(FernhollowEntry, LoadsItsPackagedModuleAndStartsAtTheMenu)
{
    testing::PackagedGame loaded(std::string(ENTRY), makeEntry);
    testing::expectStarted(loaded, "Fernhollow");
}

}  // namespace
}  // namespace games::fernhollow
