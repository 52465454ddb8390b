#pragma once
/// A game's tunables and the play state that passes between its controllers, scenes, panels and mini-games: the
/// find mode and play mode of the level being started, scores, sound switches, the current scene and zoom. One is
/// made at each load and lives in the `Game`; nothing of it is saved (the controllers copy what must survive into
/// the progress record).
///
/// The values shared by every game are static; those in which games differ come from the game's `GameTunables`.
/// Integer members keep the widths that the scores and counts have always had: a value stored into them loses its
/// fraction and wraps at 32 bits.

#include <cstdint>
#include <string>

#include "games/core/DifficultLevel.h"
#include "games/core/GameMode.h"
#include "games/core/GameTunables.h"
#include "games/core/HoType.h"

namespace games {

struct Constants {
    /// The authored size of every screen and scene.
    static constexpr double SCENE_WIDTH = 1024;
    static constexpr double SCENE_HEIGHT = 600;
    /// The two zoom levels of a hidden-object scene.
    static constexpr double ZOOM_SCALE_MIN = 1;
    static constexpr double ZOOM_SCALE_MAX = 2;
    /// The size of Ashgrove's story map, which is dragged within it.
    static constexpr double MAP_WIDTH = 1311;
    static constexpr double MAP_HEIGHT = 983;
    /// Seconds between the last find and the end of a hidden-object scene.
    static constexpr double TIME_TO_NEXT = 1;
    /// Score targets of the arcade map's two progress parts; the map doubles them at expert difficulty.
    static constexpr double ARCADE_POINTS_PART_ONE = 2400;
    static constexpr double ARCADE_POINTS_PART_TWO = 4800;
    /// The match-three board: cells, the shortest run that counts, drop time, runs that make specials.
    static constexpr std::uint32_t COL_COUNT = 8;
    static constexpr std::uint32_t ROW_COUNT = 7;
    static constexpr double MAX_GEM_WIDTH = 82;
    static constexpr double MAX_GEM_HEIGHT = 81;
    static constexpr std::uint32_t MATH_COUNT = 3;
    static constexpr double DROP_TIME = 0.5;
    static constexpr std::uint32_t ARROW_BOMB_SPECIAL_COUNT = 4;
    static constexpr std::uint32_t DOUBLE_ARROW_BOMB_SPECIAL_COUNT = 5;
    /// The number-merging board.
    static constexpr std::uint32_t N_COL_COUNT = 4;
    static constexpr std::uint32_t N_ROW_COUNT = 4;
    static constexpr double N_FIELD_WIDTH = 135;
    static constexpr double N_FIELD_HEIGHT = 135;
    /// The memory game turns three cards in one try, and shows them for this many seconds.
    static constexpr std::int32_t CLICKED_COUNT = 3;
    static constexpr double REVERSE_TIME = 5;
    /// Offset of the swap puzzle's pieces.
    static constexpr std::int32_t SHIFT_X = 0;
    static constexpr std::int32_t SHIFT_Y = 0;
    /// Items to find in a hidden-object level that is not a memory level.
    static constexpr std::uint32_t HO_ITEMS = 12;

    explicit Constants(const GameTunables& tunables)
        : SCENE_NUMBERS(tunables.SCENE_NUMBERS), TOTAL_SCENES_STORE(tunables.TOTAL_SCENES_STORE),
          FRENZY_TEXT(tunables.FRENZY_TEXT), GAME_TIME(tunables.GAME_TIME)
    {
    }

    const std::uint32_t SCENE_NUMBERS;
    const std::uint32_t TOTAL_SCENES_STORE;
    const std::string FRENZY_TEXT;

    /// The find mode of the level being started or played.
    HoType HO_TYPE = HoType::IMAGES;
    GameMode gameMode = GameMode::STORY;
    /// Fernhollow's difficulty, copied from and back into the progress record; the others keep theirs there.
    DifficultLevel difficultLevel = DifficultLevel::CASUAL;
    std::uint32_t CURRENT_SCENE_NUM = 0;
    /// The zoom of the live hidden-object scene, 1 or 2.
    double CURRENT_ZOOM_SCALE = 1;
    /// Items to find in the level being built; frenzy and memory panels count it down.
    std::uint32_t NUMBER_HO_ITEMS = HO_ITEMS;
    /// Countdown seconds of a hidden-object level.
    std::int32_t GAME_TIME;
    /// Hint cooldown in seconds.
    double HINT_DELAY = 30;
    bool IS_SOUND = true;
    bool IS_SFX = true;
    /// The running score of the mode in play; in the story, the story score that the shop spends.
    std::int32_t SCORE_POINTS = 0;
    /// Points of the level in progress.
    std::int32_t TEMP_SCORE_POINTS = 0;
    /// The time bonus of the level just finished.
    std::int32_t TIME_TO_POINTS = 0;
    /// Tutorials show while it is set.
    bool isFirstPlay = true;
    /// A tutorial pop-up holds the countdown.
    bool isTutorial = false;
    bool isFinishedCasualNormal = false;
    /// Whether the mode screen's arcade and match-three buttons answer.
    bool enableArcadeMode = true;
    bool enableMatchThreeMode = true;
    /// Time limit in seconds of the goal-board mini-game level in play.
    std::uint32_t MATCH_GAME_TIME = 100;
    /// A word that some story steps set for the scene they start ("GHOST"), empty otherwise.
    std::string extras;
    /// Columns and rows of the swap puzzle being built.
    std::uint32_t COL_NUM = 4;
    std::uint32_t ROW_NUM = 4;
};

}  // namespace games
