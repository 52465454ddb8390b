/*
 * Gives the room tests their list of games and opens a game's package for them.
 */
#include "ShippedGames.h"

#include <gtest/gtest.h>

#include "games/ashgrove/PlayTable.h"
#include "games/briarstone/PlayTable.h"
#include "games/fernhollow/PlayTable.h"
#include "runtime/storage/TestFiles.h"

namespace games::testing {

std::span<const Shipped> shippedGames()
{
    // Static because the returned span only points at the array, which has to outlive the call.
    static const Shipped games[] = {{"ashgrove", &ashgroveRound(), 488},
                                    {"fernhollow", &fernhollowRound(), 490},
                                    {"briarstone", &briarstoneRound(), 488}};
    return games;
}

std::optional<runtime::ModuleFile> openShipped(const std::string& game, std::vector<std::string>& told)
{
    auto opened = runtime::ModuleFile::open(runtime::testing::packageFolder() / (game + ".ghm"),
                                            [&told](std::string_view line) { told.emplace_back(line); });
    if (!opened.ok()) {
        // Records the failure without ending the test, so the caller has to check for an empty
        // result.
        ADD_FAILURE() << opened.error();
        return std::nullopt;
    }
    return std::move(*opened);
}

std::string roomNumber(std::string_view layoutKey)
{
    // "12_2" gives "12"; without an underscore `find` returns npos and the whole key is kept.
    return std::string(layoutKey.substr(0, layoutKey.find('_')));
}

}  // namespace games::testing
