#pragma once
/// The number board on screen: 4 by 4 fields on which a swipe slides every tile toward one side, merges equal
/// neighbours and adds a tile. Each merge posts "number_value_changed" on the grid, in the order the merges
/// happened, before the move goes on; a swipe that changes nothing on a full board without an equal pair posts
/// "GAME_OVER", after which the board fades and takes no more swipes.

#include <cstdint>
#include <map>
#include <optional>

#include "games/minigames/SceneTweens.h"
#include "games/minigames/rules/DragGesture.h"
#include "games/minigames/rules/NumberBoard.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class MouseEvent;
}  // namespace runtime

namespace games {

class Game;
class NumberTile;

/// A merge: the tile that doubled, with its new value.
struct NumberChange {
    runtime::Weak<NumberTile> tile;
    int value = 0;
};

using NumberEvent = runtime::DataEvent<NumberChange>;

class NumberGrid : public runtime::Sprite {
public:
    static constexpr const char* GAME_OVER = "GAME_OVER";
    /// Where the fields start inside the grid.
    static constexpr runtime::Point BOARD_AT{405, 30};
    static constexpr double FIELD = 135;
    /// A swipe must go farther than this from its press.
    static constexpr double SWIPE_THRESHOLD = 10;

    /// A board with two tiles, drawn from the game's random source. Made with `runtime::make`.
    NumberGrid(Game& game, double gameOverAlpha);
    ~NumberGrid() override;

    const NumberBoard& board() const { return board_; }
    /// The stage point at the centre of a field.
    runtime::Point stagePointOf(CellPos field) const;

    void setInput(bool on) { input_ = on; }
    /// Lays the tile above the others and pulses it: the tile that won.
    void celebrate(NumberTile& tile);
    void destroy();

protected:
    void created() override;

private:
    runtime::Point centreOf(CellPos field) const;
    void addTile(CellPos field, const Tile& tile);
    void onPress(runtime::MouseEvent& event);
    void onMove(runtime::MouseEvent& event);
    void onRelease();
    void stopFollowing();
    void swipe(Direction direction);

    Game& game_;
    double gameOverAlpha_;
    NumberBoard board_;
    SceneTweens tweens_;
    runtime::Ref<runtime::Sprite> fields_;
    std::map<std::uint32_t, runtime::Ref<NumberTile>> tiles_;
    DragGesture drag_{SWIPE_THRESHOLD};
    bool following_ = false;
    bool input_ = true;
    bool over_ = false;
    bool destroyed_ = false;
};

}  // namespace games
