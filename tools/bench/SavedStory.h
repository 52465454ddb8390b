#pragma once
/// A game's progress written into a data folder before the app starts, as the game writes it, so that a probe
/// begins deep in its story: the next step to play is the one asked for.

#include <cstdint>
#include <filesystem>

namespace games {
struct GameTable;
}  // namespace games

namespace bench {

/// Writes a fresh record of `table`'s game whose story goes on at `step` (from 0) into the data folder `data`;
/// with `openLevels`, the story map's levels up to that step are open too, as they are once played.
void writeStoryAt(const std::filesystem::path& data, const games::GameTable& table, std::uint32_t step,
                  bool openLevels = false);

}  // namespace bench
