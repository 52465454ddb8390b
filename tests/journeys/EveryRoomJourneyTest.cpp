/*
 * Holds the list of room cases against the room catalogue, then plays it. Two tests need no bot:
 * one asks that each catalogued room be reached by a road open to it, the other that no story case
 * repeat an earlier one. The parameterized test filters the same list by game and hands the cases
 * one by one to a single RoomTrip, so they share its bot.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <set>
#include <tuple>

#include "BotPlays.h"
#include "PlayerBot.h"
#include "RoomCases.h"
#include "RoomTrip.h"
#include "games/play/RoomCatalogue.h"
#include "runtime/modules/ModuleFile.h"

namespace journeys {
namespace {

std::vector<RoomCase> casesOf(const std::string& game)
{
    // The list made from ashgrove's module holds the cases of all three games, so the filter on
    // room.game does the choosing.
    std::vector<RoomCase> all = roomCases(shippedModule("ashgrove"));
    std::erase_if(all, [&game](const RoomCase& room) { return room.game != game; });
    return all;
}

TEST(RoomRoads, TheRoadsOfTheThreeGamesReachEachOfTheirRoomVariants)
{
    const std::vector<RoomCase> all = roomCases(shippedModule("ashgrove"));
    std::size_t variants = 0;
    for (const std::string game : {"ashgrove", "fernhollow", "briarstone"}) {
        for (const games::RoomInfo& room : roundOf(game).rooms) {
            ++variants;
            std::set<games::HoType> modes;
            for (const RoomCase& reached : all) {
                if (reached.game == game && reached.room == room.key) {
                    modes.insert(reached.mode);
                    EXPECT_TRUE(reached.road == Road::Story ? room.reach.story : room.reach.arcade) << reached.label();
                }
            }
            EXPECT_FALSE(modes.empty()) << game << " room " << room.key << " is reached by no road";
        }
    }
    // 10 + 14 + 14 rooms, 8 second visits and 3 torch variants make 49. A change to the catalogue
    // has to be matched here.
    EXPECT_EQ(variants, 49U) << "ten rooms, fourteen and fourteen, eight second visits and three torch variants";
}

TEST(RoomRoads, TheStoryPlaysEachWayOfARoomOnceAMemoryRoundsCountIncluded)
{
    const std::vector<RoomCase> all = roomCases(shippedModule("ashgrove"));
    std::set<std::tuple<std::string, std::string, games::HoType, int>> ways;
    std::vector<std::uint32_t> ashgroveSixByMemory;
    for (const RoomCase& reached : all) {
        if (reached.road != Road::Story) {
            continue;
        }
        // The second part of emplace's answer is false when the tuple is already in the set. The
        // scene is not in the key, so two scenes alike in game, room, mode and items count as a
        // repeat, while memory rounds of three and six items do not.
        EXPECT_TRUE(ways.emplace(reached.game, reached.room, reached.mode, reached.items).second)
            << reached.label() << " plays a room as an earlier step does";
        if (reached.game == "ashgrove" && reached.room == "6" && reached.mode == games::HoType::MEMORY) {
            ashgroveSixByMemory.push_back(reached.scene);
        }
    }
    // Room 6's memory round of three, and the first of its two rounds of six.
    EXPECT_EQ(ashgroveSixByMemory, (std::vector<std::uint32_t>{14, 27}));
}

class EveryRoomJourney : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryRoomJourney, EachVariantIsPlayedToItsEndByTapsInEveryFindModeThatReachesIt)
{
    const auto started = std::chrono::steady_clock::now();
    const std::vector<RoomCase> cases = casesOf(GetParam());
    ASSERT_FALSE(cases.empty());
    RoomTrip trip(GetParam());
    int played = 0;
    for (const RoomCase& room : cases) {
        // An answer here is the reason a room was not finished. ADD_FAILURE with continue lets the
        // remaining rooms be played, so one run reports each room that fails.
        if (const auto why = trip.play(room)) {
            const auto shot =
                std::filesystem::temp_directory_path() /
                fmt::format("every-room-{}-{}-{}-{}.png", room.game, room.room, modeName(room.mode), room.items);
            trip.bot().shot(shot);
            ADD_FAILURE() << room.label() << ": " << *why << " (seen in " << shot.string() << ")";
            continue;
        }
        ++played;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::cout << GetParam() << ": " << played << " of " << cases.size() << " rooms played to their end in "
              << fmt::format("{:.0f}", took.count()) << " s\n";
}

INSTANTIATE_TEST_SUITE_P(Games, EveryRoomJourney, ::testing::Values("ashgrove", "fernhollow", "briarstone"),
                         [](const ::testing::TestParamInfo<std::string>& game) { return game.param; });

}  // namespace
}  // namespace journeys
