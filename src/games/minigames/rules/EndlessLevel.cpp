/*
 * Derives a level's goals and time limit from its number alone, so the same level always comes out
 * the same.
 */
#include "games/minigames/rules/EndlessLevel.h"

#include <string>
#include <string_view>

namespace games {

namespace {

constexpr std::string_view COLOURS[] = {"red", "green", "yellow", "blue", "purple"};
constexpr int GEMS_A_LEVEL = 5;
constexpr int FIRST_SECONDS = 60;
constexpr int MORE_SECONDS = 25;
constexpr std::uint32_t LEVELS_A_STEP = 3;

}  // namespace

EndlessLevel endlessLevel(std::uint32_t level)
{
    EndlessLevel made;
    const int gems = static_cast<int>(level + 1) * GEMS_A_LEVEL;
    for (const std::string_view colour : COLOURS) {
        made.goals.push_back(GoalRow{.target = gems, .count = 0, .type = std::string(colour)});
    }
    // The whole-number division raises the limit in steps: levels 0 to 2 get 60 s, level 7 gets 60
    // + 25 x 2 = 110 s.
    made.time.limit = FIRST_SECONDS + MORE_SECONDS * static_cast<int>(level / LEVELS_A_STEP);
    return made;
}

}  // namespace games
