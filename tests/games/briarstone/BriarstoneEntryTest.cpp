/*
 * Starts the packaged game from its real entry and leaves the checks to the shared start-up
 * expectations.
 */
#include "games/briarstone/BriarstoneEntry.h"

#include <gtest/gtest.h>

#include "games/PackagedGame.h"

namespace games::briarstone {
namespace {

TEST(BriarstoneEntry, LoadsItsPackagedModuleAndStartsAtTheMenu)
{
    testing::PackagedGame loaded(std::string(ENTRY), makeEntry);
    testing::expectStarted(loaded, "Briarstone");
}

}  // namespace
}  // namespace games::briarstone
