/*
 * Plays two effects in the real games through a Pilot and collects how long their frames took. One
 * part finds the best swap on a match-three board, drags it with pointer commands and plays frames
 * until the board rests; the other puts fireworks over a menu and plays a fixed span. Frames for
 * which playFrame gives no time are left out of the result. Both throw when the screen they need
 * does not come up.
 */
#include "bench/BoardEffects.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/AppWorld.h"
#include "bench/FrameTimer.h"
#include "bench/GameRoutes.h"
#include "bench/Pilot.h"
#include "games/minigames/GemGrid.h"
#include "games/play/effects/Firework.h"
#include "runtime/display/Bitmap.h"
#include "runtime/time/Timers.h"

namespace bench {

namespace {

constexpr int SWAPS = 10;
constexpr int QUICK_SWAPS = 2;
/// The longest a swap and its cascade may take to settle, and the steps of the drag that makes the swap.
constexpr double SETTLE_WITHIN_S = 5;
constexpr int DRAG_STEPS = 4;
constexpr double BOARD_WITHIN_S = 5;
/// Where a won number board sets off its fireworks, the picture that shapes them, and how long they last.
constexpr runtime::Point FIREWORKS_AT[] = {{400, 80}, {150, 40}};
// The name of the display object to look for, not a file.
constexpr std::string_view FIREWORK_SHAPE = "logo";
constexpr double FIREWORK_S = 6;
constexpr double QUICK_FIREWORK_S = 1;

// The two cells are always neighbours. `removed` adds up the lengths of the runs, so a cell that
// is in two of them counts twice.
struct Swap {
    games::CellPos from;
    games::CellPos to;
    std::size_t removed = 0;
};

/// The swap that makes the most cells go; none when no swap makes a run.
std::optional<Swap> bestSwap(const games::GemBoard& board)
{
    std::optional<Swap> best;
    for (int row = 0; row < games::GemBoard::ROWS; ++row) {
        for (int col = 0; col < games::GemBoard::COLUMNS; ++col) {
            // Looking only right and down meets each pair of neighbours once: (2,3) with (2,4) is
            // tried from (2,3) and not again from (2,4).
            for (const games::CellPos to : {games::CellPos{row, col + 1}, games::CellPos{row + 1, col}}) {
                const games::CellPos from{row, col};
                if (!games::GemBoard::contains(to)) {
                    continue;
                }
                // Tried on a copy, so the board in play stays as it is.
                games::GemBoard trial = board;
                trial.exchange(from, to);
                std::size_t removed = 0;
                for (const auto& line : trial.runsThrough(from, to)) {
                    removed += line.size();
                }
                // Strictly greater, so among equal swaps the first by row and column wins and the
                // same board always gives the same swap.
                if (removed > 0 && (!best || removed > best->removed)) {
                    best = Swap{from, to, removed};
                }
            }
        }
    }
    return best;
}

std::string pointer(std::string_view action, runtime::Point at)
{
    return fmt::format("{} {} {}", action, at.x, at.y);
}

/// The first bitmap at or under `node`.
const runtime::Bitmap* bitmapUnder(runtime::DisplayObject& node)
{
    // Depth first, in child order: a whole branch is searched before the next child. Null when
    // there is no bitmap.
    if (const auto* bitmap = dynamic_cast<const runtime::Bitmap*>(&node)) {
        return bitmap;
    }
    if (auto* container = dynamic_cast<runtime::Container*>(&node)) {
        for (const auto& child : container->children()) {
            if (const auto* found = bitmapUnder(*child)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

EffectTimes cascades(const ProbeOptions& options)
{
    Pilot pilot(options);
    openGame(pilot, gameRoutes().at(1));
    pilot.tap("0");
    pilot.tap("MatchThreeMode");
    pilot.tap("NewGame");
    if (!pilot.waitFor("grid", BOARD_WITHIN_S)) {
        throw std::runtime_error("the match-three board never showed");
    }
    closeTips(pilot);
    // The time of this frame is dropped, as it comes before the first swap and is no part of the
    // effect.
    timeChangedFrame(pilot.runner());
    EffectTimes effect{"cascade", {}};
    const int swaps = options.quick ? QUICK_SWAPS : SWAPS;
    for (int made = 0; made < swaps; ++made) {
        // Looked up anew for each swap. Without a grid or a swap that makes a run, the loop ends
        // early and the times so far are returned.
        games::GemGrid* grid = pilot.find<games::GemGrid>();
        const auto swap = grid ? bestSwap(grid->board()) : std::nullopt;
        if (!swap) {
            break;
        }
        const runtime::Point from = grid->stagePointOf(swap->from);
        const runtime::Point to = grid->stagePointOf(swap->to);
        pilot.run(pointer("press", from));
        for (int step = 1; step <= DRAG_STEPS; ++step) {
            // Goes 0.25, 0.5, 0.75, 1, so a drag from x 100 to 140 moves to 110, 120, 130 and 140
            // and the last move is on the target cell.
            const double share = static_cast<double>(step) / DRAG_STEPS;
            pilot.run(pointer("move", {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share}));
            if (const auto ms = playFrame(pilot)) {
                effect.ms.push_back(*ms);
            }
        }
        pilot.run(pointer("release", to));
        for (double played = 0; played < SETTLE_WITHIN_S; played += FRAME_S) {
            if (const auto ms = playFrame(pilot)) {
                effect.ms.push_back(*ms);
            }
            // The frame just played may have replaced or removed the grid, so the old pointer must
            // not be used again. At least one frame is played before asking whether it is busy.
            grid = pilot.find<games::GemGrid>();
            if (!grid || !grid->busy()) {
                break;
            }
        }
    }
    return effect;
}

EffectTimes fireworks(const ProbeOptions& options)
{
    Pilot pilot(options);
    openGame(pilot, gameRoutes().at(2));
    closeTips(pilot);
    auto* logo = pilot.findObject([](runtime::DisplayObject& node) { return node.name() == FIREWORK_SHAPE; });
    const runtime::Bitmap* shape = logo ? bitmapUnder(*logo) : nullptr;
    // Null when the root is not a container; the check below covers that together with a missing
    // logo or picture.
    auto* root = dynamic_cast<runtime::Container*>(pilot.driver().world().root());
    if (!shape || !shape->picture() || !root) {
        throw std::runtime_error("Briarstone's menu shows no logo to shape the fireworks");
    }
    timeChangedFrame(pilot.runner());
    app::AppWorld& world = pilot.driver().world();
    // Declared before `shown`, so it is destroyed after the fireworks that use it.
    runtime::Timers timers(world.scheduler());
    std::vector<runtime::Ref<games::Firework>> shown;
    for (const runtime::Point at : FIREWORKS_AT) {
        auto firework = runtime::make<games::Firework>(world.scheduler(), timers, world.random(), *shape->picture());
        firework->setPosition(at.x, at.y);
        // Keeps the fireworks from catching the pointer meant for the menu below.
        firework->setMouseEnabled(false);
        root->addChild(firework);
        shown.push_back(firework);
    }
    EffectTimes effect{"firework", {}};
    const double seconds = options.quick ? QUICK_FIREWORK_S : FIREWORK_S;
    for (double played = 0; played < seconds; played += FRAME_S) {
        if (const auto ms = playFrame(pilot)) {
            effect.ms.push_back(*ms);
        }
    }
    for (const auto& firework : shown) {
        // A firework may have left the root by itself by now. The Refs in `shown` keep it alive,
        // so its parent can still be asked.
        if (firework->parent()) {
            root->removeChild(*firework);
        }
    }
    return effect;
}

}  // namespace bench
