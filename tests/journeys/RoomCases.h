#pragma once
/// Every way a player reaches a room variant in a find mode, game by game: the arcade's map slots in each mode of
/// its chooser, and the story's steps that play a room, one step for each variant and mode the story reaches (a
/// memory round's count counting as part of its mode). The cases come from the games' own tables and, for
/// Ashgrove's story, from its map as the package ships it.

#include <cstdint>
#include <string>
#include <vector>

#include "games/core/HoType.h"
#include "games/play/RoundTable.h"
#include "games/play/rules/ItemChoice.h"

namespace runtime {
class ModuleFile;
}  // namespace runtime

namespace journeys {

enum class Road { Story, Arcade };

struct RoomCase {
    /// The game's module name ("ashgrove").
    std::string game;
    Road road = Road::Arcade;
    /// The variant's key in its game's catalogue ("4", "2_2", "6_hide").
    std::string room;
    /// The mode the round plays in: in Fernhollow's negative slots the picture button plays the negative.
    games::HoType mode = games::HoType::IMAGES;
    /// The story step or the arcade slot, from 0.
    std::uint32_t scene = 0;
    /// The chooser's button that picks the mode, on the arcade's road.
    std::string button;
    /// How many items the round asks for: twelve, or a memory round's count.
    int items = games::ITEMS_PER_ROUND;

    std::string label() const;
};

/// The name a player would give a find mode.
std::string modeName(games::HoType mode);

/// The round table of a game by its module name.
const games::RoundTable& roundOf(const std::string& game);

/// Every case of the three games; `ashgrove` is Ashgrove's shipped module, whose story map names its rooms.
std::vector<RoomCase> roomCases(const runtime::ModuleFile& ashgrove);

}  // namespace journeys
