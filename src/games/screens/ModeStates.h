#pragma once
/// The state of a find mode of a scene on the free-play map and its chooser: done, open or locked. Outside casual
/// play a mode opens in a scene only once the same mode has been done in the scene before it on the map.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "games/core/DifficultLevel.h"
#include "games/core/HoType.h"
#include "games/core/SceneInfo.h"

namespace games {

enum class ModeState { DONE, OPEN, LOCKED };

/// The four find modes a map shows, in the order of its badges: picture, silhouette, word, and the fourth.
std::array<HoType, 4> shownModes(HoType fourthMode);

/// The state of `mode` in scene `scene` of `records`, as its map badge shows it.
ModeState badgeState(const std::vector<SceneInfo>& records, std::size_t scene, HoType mode, DifficultLevel level);
/// Whether the chooser refuses `mode` in `scene`: judged by the scene before it alone, so a mode done earlier in
/// this scene can still be locked.
bool lockedInChooser(const std::vector<SceneInfo>& records, std::size_t scene, HoType mode, DifficultLevel level);

/// The word in a badge's picture name: "picture", "shape", "word", "anagram", "remember".
std::string_view badgeWord(HoType mode);
/// The word of a state in a badge's picture name: "green", "red", "gray".
std::string_view stateWord(ModeState state);

}  // namespace games
