#pragma once
/// Ashgrove's swap puzzles, each made from the photo of one room when it is opened: the table, the photo, the
/// frame and the Skip button, and for the first a tutorial page shown until its story step has stars.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/core/AssetList.h"

namespace games {

class Game;

struct SwapPuzzleSpec {
    /// What the story opens it by: "SwapPuzzle1".
    std::string name;
    int room = 0;
    std::optional<std::string> tutorial;
    /// The story step whose stars end the tutorial.
    std::uint32_t tutorialStep = 0;
};

AssetList swapPuzzleOf(const SwapPuzzleSpec& spec);

/// The puzzle named `name` of `puzzles`; one that is not there holds nothing, and so cannot be played.
AssetList swapPuzzle(Game& game, const std::vector<SwapPuzzleSpec>& puzzles, std::string_view name);

}  // namespace games
