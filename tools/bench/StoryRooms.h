#pragma once
/// The rooms that only a game's story leads to: the second visits and the torch-lit rooms. A tour reaches each
/// from progress saved just before it, as a player who got that far would, instead of playing the story up to it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "bench/Pilot.h"

namespace games {
struct GameTable;
}  // namespace games

namespace bench {

struct StoryRoom {
    /// The game, as its route names it.
    std::string_view game;
    std::string_view room;
    /// The story step that plays the room.
    std::uint32_t step;
    /// What opens the room once the story shows: a level of the story's map, or its "go on" button.
    std::string_view button;
};

const std::vector<StoryRoom>& storyRooms();

/// Saves progress just before `room` into the data folder `data`, starts the app on it and goes into the story,
/// up to the screen where `room.button` opens the room.
std::unique_ptr<Pilot> reachStoryRoom(const ProbeOptions& options, const StoryRoom& room,
                                      const std::filesystem::path& data);

}  // namespace bench
