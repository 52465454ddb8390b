/*
 * Plays the match-three board by keeping two records in step: the rules' board, which holds the
 * gems, and the cells, which hold their views. An accepted swap slides two views, then tries the
 * exchange on the board. A run starts a wave, which announces itself, changes the board, moves the
 * views to match and schedules a re-scan; the re-scan starts another wave or ends the busy state.
 */
#include "games/minigames/GemGrid.h"

#include <cmath>

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "games/core/Sounds.h"
#include "games/minigames/GemView.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

namespace games {

GemGrid::GemGrid(Game& game, Look look)
    : game_(game), look_(std::move(look)), board_(static_cast<int>(look_.pictures.size()), game.random()),
      tweens_(game.tweens()), cells_(GemBoard::CELLS)
{
    setName("grid");
}

GemGrid::~GemGrid()
{
    stopFollowing();
}

void GemGrid::created()
{
    Sprite::created();
    for (int row = 0; row < GemBoard::ROWS; ++row) {
        for (int col = 0; col < GemBoard::COLUMNS; ++col) {
            Cell& slot = cell({row, col});
            slot.place = runtime::make<runtime::Container>();
            // The container marks the cell's fixed point: row 2, column 3 lies at three widths and
            // two heights. Views move only relative to it.
            slot.place->setPosition(col * CELL_WIDTH, row * CELL_HEIGHT);
            addChild(slot.place);
            put({row, col}, makeView(*board_.at({row, col})));
        }
    }
    on(runtime::MouseEvents::MOUSE_DOWN, this, &GemGrid::onPress);
}

runtime::Ref<GemView> GemGrid::makeView(const Gem& gem)
{
    auto view = runtime::make<GemView>(game_, tweens_, gem, look_.pictures[gem.type], look_.burst);
    if (gem.special != SpecialKind::None) {
        view->showSpecial(gem.special, gem.specialSince);
    }
    return view;
}

void GemGrid::put(CellPos pos, const runtime::Ref<GemView>& view)
{
    Cell& slot = cell(pos);
    slot.view = view;
    if (look_.enteringOnTop) {
        slot.place->addChild(view);
    } else {
        slot.place->addChildAt(view, 0);
    }
    // A swapped view still carries its slide's offset. Its new cell already stands at that offset,
    // so zero keeps the stone where it is seen.
    view->setPosition(0, 0);
}

runtime::Point GemGrid::stagePointOf(CellPos pos) const
{
    return localToGlobal({pos.col * CELL_WIDTH, pos.row * CELL_HEIGHT});
}

double GemGrid::now() const
{
    // Timers count in milliseconds, the board in seconds; with no reading the time is 0.
    return game_.timers().nowMs().value_or(0) / 1000;
}

void GemGrid::onPress(runtime::MouseEvent& event)
{
    if (!input_ || busy_ || destroyed_ || !stage()) {
        return;
    }
    const runtime::Point local = globalToLocal(event.stagePoint());
    // Cells are centred on their points, hence the half: 1.4 widths gives column 1 and 1.6 gives
    // column 2. Rounding down matters left of the board, where -0.6 gives -1 and is refused; a
    // bare cast would cut -0.1 to column 0.
    const CellPos pos{static_cast<int>(std::floor(local.y / CELL_HEIGHT + 0.5)),
                      static_cast<int>(std::floor(local.x / CELL_WIDTH + 0.5))};
    if (!GemBoard::contains(pos) || !cell(pos).view) {
        return;
    }
    pressed_ = pos;
    drag_.press(event.stagePoint());
    // The listeners sit on the stage, so the pointer is followed outside the grid too. The flag
    // keeps a second press from adding them twice.
    if (!following_) {
        stage()->on(runtime::MouseEvents::MOUSE_MOVE, this, &GemGrid::onMove);
        stage()->on(runtime::MouseEvents::MOUSE_UP, this, &GemGrid::onRelease);
        following_ = true;
    }
}

void GemGrid::onMove(runtime::MouseEvent& event)
{
    const auto direction = drag_.move(event.stagePoint());
    if (!direction || !pressed_) {
        return;
    }
    stopFollowing();
    requestSwap(*pressed_, *direction);
}

void GemGrid::onRelease()
{
    drag_.release();
    stopFollowing();
}

void GemGrid::stopFollowing()
{
    if (following_ && stage()) {
        stage()->off(runtime::MouseEvents::MOUSE_MOVE, this, &GemGrid::onMove);
        stage()->off(runtime::MouseEvents::MOUSE_UP, this, &GemGrid::onRelease);
    }
    following_ = false;
    pressed_.reset();
}

void GemGrid::requestSwap(CellPos from, Direction direction)
{
    const auto to = from.step(direction, GemBoard::ROWS, GemBoard::COLUMNS);
    if (busy_ || !input_ || !to || !cell(from).view || !cell(*to).view) {
        return;
    }
    busy_ = true;
    const runtime::Point offset{(to->col - from.col) * CELL_WIDTH, (to->row - from.row) * CELL_HEIGHT};
    cell(from).view->slide(offset, SWAP_SECONDS, {});
    // Both slides last equally long, so only one carries the callback. The board is untouched
    // until then.
    cell(*to).view->slide(offset * -1, SWAP_SECONDS, [this, from, to = *to] { completeSwap(from, to); });
}

void GemGrid::completeSwap(CellPos a, CellPos b)
{
    // The exchange is made on the board first because runs can only be looked for with the gems in
    // their new cells; a refusal undoes it.
    board_.exchange(a, b);
    auto runs = board_.runsThrough(a, b);
    if (runs.empty()) {
        // No run: the stones swing back into the cells they never left.
        board_.exchange(a, b);
        game_.sounds().playEffect(Sounds::SWAP_REFUSED);
        cell(a).view->slide({}, SWAP_SECONDS, {});
        // The grid stays busy until the stones are back, so no new swap can start from a moving
        // stone.
        cell(b).view->slide({}, SWAP_SECONDS, [this] { busy_ = false; });
        return;
    }
    const auto first = cell(a).view;
    const auto second = cell(b).view;
    put(a, second);
    put(b, first);
    wave(std::move(runs), {a, b});
}

void GemGrid::wave(std::vector<GemLine> runs, const std::vector<CellPos>& swapped)
{
    // One time serves the whole wave, for the walk and for the refill alike.
    const double at = now();
    WaveEvent event{std::string(CustomEvents::DESTROY_GEMS), walkWave(board_, std::move(runs), swapped, at)};
    post(event);
    // A listener may have destroyed the grid during the post, and then no view may be touched or
    // re-scan scheduled.
    if (destroyed_) {
        return;
    }
    const GemRefill refill = board_.removeAndRefill(event.data.lines, at);
    const auto madeSpecial = [&](CellPos pos) {
        return std::find(refill.madeSpecial.begin(), refill.madeSpecial.end(), pos) != refill.madeSpecial.end();
    };
    // Removed views leave their cells before any stone drops, because `put` overwrites the view of
    // its target cell.
    for (const auto& [pos, gem] : refill.removed) {
        auto view = std::move(cell(pos).view);
        if (view) {
            view->remove();
        }
    }
    for (const GemDrop& drop : refill.drops) {
        auto view = std::move(cell(drop.from).view);
        put(drop.to, view);
        const bool special = madeSpecial(drop.to);
        const CellPos to = drop.to;
        // The view already belongs to its new cell, so the old place is given as an offset: from
        // row 1 to row 4 it is minus three cell heights. A newly made special shows only on
        // landing, and the board is asked again then.
        view->fall(-(drop.to.row - drop.from.row) * CELL_HEIGHT, [this, view, special, to] {
            if (special && board_.at(to)) {
                view->showSpecial(board_.at(to)->special, board_.at(to)->specialSince);
            }
        });
    }
    for (const auto& [pos, rowsAbove] : refill.entered) {
        auto view = makeView(*board_.at(pos));
        put(pos, view);
        view->fall(-rowsAbove * CELL_HEIGHT, {});
    }
    // The handle is kept so that `destroy` can cancel the re-scan.
    rescan_ = tweens_.delayed(RESCAN_SECONDS, [this] { rescan(); });
}

void GemGrid::rescan()
{
    auto runs = board_.runs();
    if (runs.empty()) {
        busy_ = false;
        return;
    }
    // A cascade has no swapped cells, so the list is empty.
    wave(std::move(runs), {});
}

void GemGrid::destroy()
{
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    stopFollowing();
    rescan_.cancel();
    tweens_.stopAll();
    for (Cell& slot : cells_) {
        // Stones still fading lie in the cells too, with their overlays turning.
        while (slot.place && slot.place->numChildren() > 0) {
            // The loop ends only because destroying a view must also take it out of its container;
            // `childAt(0)` would otherwise keep returning the same one.
            if (auto* view = dynamic_cast<GemView*>(slot.place->childAt(0))) {
                view->destroy();
            } else {
                slot.place->removeChildAt(0);
            }
        }
        slot.view = nullptr;
    }
    removeChildren();
    removeFromParent();
}

}  // namespace games
