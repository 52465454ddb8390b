/*
 * Ties each story room to the step to save and the button that opens it, and brings a new app to
 * the screen with that button. The game's name in a room's entry picks both the table for the
 * saved record and the route through the picker, so it has to match a route's name exactly. The
 * last tap is left to the caller, which can then time the opening.
 */
#include "bench/StoryRooms.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bench/GameRoutes.h"
#include "bench/SavedStory.h"
#include "games/ashgrove/AshgroveTables.h"
#include "games/fernhollow/FernhollowTables.h"

namespace bench {

namespace {

constexpr std::string_view ASHGROVE = "Ashgrove";
constexpr std::string_view FERNHOLLOW = "Fernhollow";
constexpr std::string_view STORY_MODE = "StoryMode";
constexpr std::string_view CONTINUE = "Continue";
/// Seconds of play for the question whether to go on with the story or start anew, where the game asks it.
constexpr double ASKS_WITHIN = 2;

const games::GameTable& tableOf(std::string_view game)
{
    if (game == ASHGROVE) {
        return games::ashgrove::gameTable();
    }
    if (game == FERNHOLLOW) {
        return games::fernhollow::gameTable();
    }
    throw std::runtime_error(fmt::format("{} has no story rooms", game));
}

const GameRoute& routeOf(std::string_view game)
{
    for (const GameRoute& route : gameRoutes()) {
        if (route.game == game) {
            return route;
        }
    }
    throw std::runtime_error(fmt::format("no way leads to {}", game));
}

}  // namespace

const std::vector<StoryRoom>& storyRooms()
{
    // Ashgrove's story map opens each level it has reached; Fernhollow's story goes on where it stopped.
    static const std::vector<StoryRoom> rooms{
        {ASHGROVE, "2_2", 16, "ho_2_2"},    {ASHGROVE, "5_2", 20, "ho_5_2"},      {ASHGROVE, "6_2", 22, "ho_6_2"},
        {ASHGROVE, "1_2", 23, "ho_1_2"},    {ASHGROVE, "3_2", 43, "ho_3_2"},      {FERNHOLLOW, "6_hide", 5, CONTINUE},
        {FERNHOLLOW, "4_2", 7, CONTINUE},   {FERNHOLLOW, "3_2", 14, CONTINUE},    {FERNHOLLOW, "9_hide", 16, CONTINUE},
        {FERNHOLLOW, "12_2", 20, CONTINUE}, {FERNHOLLOW, "2_hide", 21, CONTINUE},
    };
    return rooms;
}

std::unique_ptr<Pilot> reachStoryRoom(const ProbeOptions& options, const StoryRoom& room,
                                      const std::filesystem::path& data)
{
    // The record has to be in the folder before the app starts on it.
    writeStoryAt(data, tableOf(room.game), room.step, true);
    auto pilot = std::make_unique<Pilot>(options, data);
    openGame(*pilot, routeOf(room.game));
    pilot->tap("0");
    pilot->tap(STORY_MODE);
    // Where the room's own button is the "go on" button, tapping it here would already open the
    // room, so it stays for the caller. For a room opened from the map, such as ho_2_2, the
    // question may not come up; the wait then runs out and the map is taken as showing.
    if (room.button != CONTINUE && pilot->waitFor(CONTINUE, ASKS_WITHIN)) {
        pilot->tap(CONTINUE);
    }
    return pilot;
}

}  // namespace bench
