#pragma once
/// The progress record of one scene: whether it can be played, whether its map message was shown, and per find
/// mode whether it was finished and the score recorded the last time it was.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/core/HoType.h"

namespace games {

struct SceneInfo {
    /// A record that nothing has happened to yet, with per-mode lists of `modeCount` entries.
    static SceneInfo fresh(std::size_t modeCount);

    /// Whether the scene was finished in `mode`; false for a mode the lists do not hold.
    bool done(HoType mode) const;
    /// Whether it was finished in at least one of `modes`.
    bool doneInAny(const std::vector<HoType>& modes) const;

    bool operator==(const SceneInfo&) const = default;

    bool isEnable = false;
    /// On the last record it marks the completion message instead.
    bool isMsg = false;
    /// Per find mode: 1 once finished in that mode, else 0.
    std::vector<std::uint32_t> hoType;
    /// Per find mode: the score of the last finish in that mode.
    std::vector<std::uint32_t> score;
    /// Stars earned in a story level, 0 to 3.
    std::uint32_t starsNum = 0;
};

}  // namespace games
