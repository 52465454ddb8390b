/*
 * Builds a puzzle's asset list by writing it as XML text from its spec and parsing that text. A
 * lookup by name makes the list anew on each call, and a name that matches nothing is logged and
 * gives an empty list.
 */
#include "games/minigames/SwapPuzzles.h"

#include <fmt/format.h>

#include "games/core/Game.h"

namespace games {

AssetList swapPuzzleOf(const SwapPuzzleSpec& spec)
{
    const std::string root =
        spec.tutorial ? fmt::format(R"(<data tutorial="{}" tutorialStep="{}">)", *spec.tutorial, spec.tutorialStep)
                      : "<data>";
    constexpr const char* PLACED = R"(pX="0" pY="0" sX="1" sY="1" alpha="1" rot="0")";
    // The room number picks the photo alone: room 4 asks for deco_4_0, while table and frame are
    // the same for every room.
    const std::string list = fmt::format(R"({0}
  <asset type="bd" name="bg_puzzle" {1}/>
  <asset type="b" name="deco_{2}_0" {1}/>
  <asset type="bd" name="wood" {1}/>
  <asset type="main_btn" name="puzzle_skip_btn" btnName="on_skip_puzzle" pX="510" pY="570" sX=".7" sY=".7"
         alpha="1" rot="0">
    <btnText text="Skip" font="_AldineBt" size="50" color="0xffffff" align="center" width="1" pX="-50" pY="-35"/>
  </asset>
</data>)",
                                         root, PLACED, spec.room);
    auto puzzle = AssetList::parse(list);
    // A failed parse gives an empty list, without a log line.
    return puzzle.ok() ? std::move(*puzzle) : AssetList();
}

AssetList swapPuzzle(Game& game, const std::vector<SwapPuzzleSpec>& puzzles, std::string_view name)
{
    for (const SwapPuzzleSpec& spec : puzzles) {
        if (spec.name == name) {
            return swapPuzzleOf(spec);
        }
    }
    game.log(fmt::format("There is no swap puzzle {}", name));
    return {};
}

}  // namespace games
