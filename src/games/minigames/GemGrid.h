#pragma once
/// The match-three board on screen: 8 by 7 cells holding stones. A drag of a stone onto a neighbour swaps the two;
/// a swap that makes a run stands, the runs go, the stones above fall, new ones fall in from above, and the board
/// scans itself again until it is still (a cascade). A swap that makes no run swings back. It is busy from the
/// start of a swap until it is still again, and takes no drag meanwhile.
///
/// For every removal wave, before anything is removed, it posts "destroy_gems" on itself with the wave's lines and
/// what each listed cell counts as (`WaveWalk`); the level counts goals from it.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "games/core/Constants.h"
#include "games/minigames/SceneTweens.h"
#include "games/minigames/rules/DragGesture.h"
#include "games/minigames/rules/GemBoard.h"
#include "games/minigames/rules/WaveWalk.h"
#include "runtime/display/Sprite.h"
#include "runtime/time/TimerHandle.h"

namespace runtime {
class MouseEvent;
}  // namespace runtime

namespace games {

class Game;
class GemView;

using WaveEvent = runtime::DataEvent<WaveWalk>;

class GemGrid : public runtime::Sprite {
public:
    static constexpr double CELL_WIDTH = Constants::MAX_GEM_WIDTH;
    static constexpr double CELL_HEIGHT = Constants::MAX_GEM_HEIGHT;
    /// A drag must go farther than this from its press to count.
    static constexpr double DRAG_THRESHOLD = 5;
    static constexpr double SWAP_SECONDS = 0.4;
    /// The re-scan comes after every fall of a wave has landed.
    static constexpr double RESCAN_SECONDS = Constants::DROP_TIME + 0.06;

    struct Look {
        /// The picture of each gem type, by type index.
        std::vector<std::string> pictures;
        bool specials = true;
        /// A gem falling into a cell lies above what still fades there, rather than beneath it.
        bool enteringOnTop = false;
        /// A removed gem bursts into sparks.
        bool burst = false;
    };

    /// A board of full cells without a run, drawn from the game's random source. Made with `runtime::make`.
    GemGrid(Game& game, Look look);
    ~GemGrid() override;

    const GemBoard& board() const { return board_; }
    bool busy() const { return busy_; }
    /// A stage point on the stone of `cell`, for pressing it.
    runtime::Point stagePointOf(CellPos cell) const;

    /// Whether drags are taken (a level that has ended takes none). Cascades under way run on.
    void setInput(bool on) { input_ = on; }
    /// Stops everything: drags, the pending re-scan, every slide, fall and fade.
    void destroy();

protected:
    void created() override;

private:
    struct Cell {
        runtime::Ref<runtime::Container> place;
        runtime::Ref<GemView> view;
    };

    runtime::Ref<GemView> makeView(const Gem& gem);
    Cell& cell(CellPos pos) { return cells_[pos.row * GemBoard::COLUMNS + pos.col]; }
    const Cell& cell(CellPos pos) const { return cells_[pos.row * GemBoard::COLUMNS + pos.col]; }
    void put(CellPos pos, const runtime::Ref<GemView>& view);
    double now() const;

    void onPress(runtime::MouseEvent& event);
    void onMove(runtime::MouseEvent& event);
    void onRelease();
    void stopFollowing();
    void requestSwap(CellPos from, Direction direction);
    void completeSwap(CellPos a, CellPos b);
    void wave(std::vector<GemLine> runs, const std::vector<CellPos>& swapped);
    void rescan();

    Game& game_;
    Look look_;
    GemBoard board_;
    SceneTweens tweens_;
    std::vector<Cell> cells_;
    DragGesture drag_{DRAG_THRESHOLD};
    std::optional<CellPos> pressed_;
    bool following_ = false;
    bool busy_ = false;
    bool input_ = true;
    bool destroyed_ = false;
    runtime::TimerHandle rescan_;
};

}  // namespace games
