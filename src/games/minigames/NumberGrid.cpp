/*
 * Turns a press and drag into a swipe, plays it on `board_` and moves the tile views after it. The
 * board is ahead of the screen: a move is complete in `board_` at once, while the views in
 * `tiles_`, found by tile id, catch up through tweens. Events are posted in the middle of a swipe,
 * and a listener may destroy the grid there.
 */
#include "games/minigames/NumberGrid.h"

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "games/minigames/NumberTile.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

namespace games {
namespace {

constexpr std::uint32_t FIELD_COLOUR = 0xA6AF9B;
constexpr double FIELD_ALPHA = 0.1;
constexpr double SLIDE_SECONDS = 0.2;
// As long as a slide, so a new tile starts to appear when the sliding tiles have arrived.
constexpr double BORN_DELAY = 0.2;
constexpr double BORN_SECONDS = 0.6;
constexpr double PULSE = 1.1;
constexpr double PULSE_SECONDS = 0.2;
constexpr double WIN_PULSE = 1.4;
constexpr double WIN_PULSE_SECONDS = 0.4;
/// Three pulses out and back.
constexpr int WIN_PULSE_HALVES = 6;

}  // namespace

NumberGrid::NumberGrid(Game& game, double gameOverAlpha)
    : game_(game), gameOverAlpha_(gameOverAlpha), board_(game.random()), tweens_(game.tweens())
{
    setName("numberGrid");
}

NumberGrid::~NumberGrid()
{
    // The stage's listeners are bound to this object and must not outlive it.
    stopFollowing();
}

void NumberGrid::created()
{
    Sprite::created();
    fields_ = runtime::make<runtime::Sprite>();
    fields_->setName("fields");
    fields_->setPosition(BOARD_AT.x, BOARD_AT.y);
    // The fields are drawn as the board's own content, so that a press anywhere on them reaches the grid.
    for (int row = 0; row < NumberBoard::SIZE; ++row) {
        for (int col = 0; col < NumberBoard::SIZE; ++col) {
            fields_->graphics().beginFill(FIELD_COLOUR, FIELD_ALPHA);
            fields_->graphics().drawRect(col * FIELD, row * FIELD, FIELD, FIELD);
            fields_->graphics().endFill();
        }
    }
    // Presses on a tile count as presses on the fields.
    fields_->setMouseChildren(false);
    addChild(fields_);
    for (int i = 0; i < 2; ++i) {
        if (const auto born = board_.addRandomTile()) {
            addTile(born->first, born->second);
        }
    }
    on(runtime::MouseEvents::MOUSE_DOWN, this, &NumberGrid::onPress);
}

runtime::Point NumberGrid::centreOf(CellPos field) const
{
    // Measured within `fields_`: column 2, row 0 gives (337.5, 67.5). The offset `BOARD_AT` is not
    // included.
    return {field.col * FIELD + FIELD / 2, field.row * FIELD + FIELD / 2};
}

runtime::Point NumberGrid::stagePointOf(CellPos field) const
{
    return fields_->localToGlobal(centreOf(field));
}

void NumberGrid::addTile(CellPos field, const Tile& tile)
{
    auto view = runtime::make<NumberTile>(game_, tile.id, tile.value);
    const runtime::Point at = centreOf(field);
    view->setPosition(at.x, at.y);
    view->setAlpha(0);
    fields_->addChild(view);
    tiles_[tile.id] = view;
    runtime::TweenOptions options;
    options.delay = BORN_DELAY;
    // Leaves other tweens of the tile running, so a slide and the fade can overlap when the player
    // swipes early.
    options.overwrite = runtime::Overwrite::none;
    tweens_.to(*view, BORN_SECONDS, {.alpha = 1.0}, std::move(options));
}

void NumberGrid::onPress(runtime::MouseEvent& event)
{
    if (!input_ || destroyed_ || !stage()) {
        return;
    }
    drag_.press(event.stagePoint());
    // A second press without a release restarts the drag but must not add the listeners twice.
    if (!following_) {
        stage()->on(runtime::MouseEvents::MOUSE_MOVE, this, &NumberGrid::onMove);
        stage()->on(runtime::MouseEvents::MOUSE_UP, this, &NumberGrid::onRelease);
        following_ = true;
    }
}

void NumberGrid::onMove(runtime::MouseEvent& event)
{
    if (const auto direction = drag_.move(event.stagePoint())) {
        // Stops following before the swipe, so one press gives at most one swipe and no listener
        // remains if the swipe's events lead to `destroy`.
        stopFollowing();
        swipe(*direction);
    }
}

void NumberGrid::onRelease()
{
    drag_.release();
    stopFollowing();
}

void NumberGrid::stopFollowing()
{
    if (following_ && stage()) {
        stage()->off(runtime::MouseEvents::MOUSE_MOVE, this, &NumberGrid::onMove);
        stage()->off(runtime::MouseEvents::MOUSE_UP, this, &NumberGrid::onRelease);
    }
    // Cleared even when the grid has already left the stage.
    following_ = false;
}

void NumberGrid::swipe(Direction direction)
{
    if (!input_ || over_) {
        return;
    }
    const NumberMove move = board_.move(direction);
    if (move.over) {
        // Kept apart from `input_`, so that a later `setInput(true)` cannot reopen a finished
        // board.
        over_ = true;
        input_ = false;
        fields_->setAlpha(gameOverAlpha_);
        post(GAME_OVER);
        return;
    }
    // The board has its new shape already; each tile slides to where its last slide put it.
    std::map<std::uint32_t, CellPos> landing;
    for (const TileSlide& slide : move.slides) {
        // A later slide overwrites an earlier one: a tile that goes from column 3 to 2 and then to
        // 0 gets a single tween, to 0.
        landing[slide.id] = slide.to;
    }
    for (const auto& [id, field] : landing) {
        if (const auto found = tiles_.find(id); found != tiles_.end()) {
            const runtime::Point at = centreOf(field);
            runtime::TweenOptions options;
            options.overwrite = runtime::Overwrite::none;
            tweens_.to(*found->second, SLIDE_SECONDS, {.x = at.x, .y = at.y}, std::move(options));
        }
    }
    for (const TileMerge& merge : move.merges) {
        if (auto gone = tiles_.extract(merge.removed)) {
            // The merged tile has just been given a slide above; that tween is ended before the
            // view goes.
            game_.tweens().killTweensOf(*gone.mapped());
            gone.mapped()->removeFromParent();
        }
        const auto survivor = tiles_.find(merge.survivor);
        if (survivor == tiles_.end()) {
            continue;
        }
        NumberTile& tile = *survivor->second;
        tile.setValue(merge.value);
        runtime::TweenOptions pulse;
        pulse.yoyo = true;
        // One repeat with yoyo is out and back, so the tile ends at its normal size after 0.4 s.
        pulse.repeat = 1;
        tweens_.fromTo(tile, PULSE_SECONDS, {.scale = 1.0}, {.scale = PULSE}, std::move(pulse));
        NumberEvent event{std::string(CustomEvents::NUMBER_VALUE_CHANGED), NumberChange{survivor->second, merge.value}};
        post(event);
        // The listener may have destroyed the grid, which empties `tiles_`; going on would use the
        // freed tile or add a new one to a dead grid.
        if (destroyed_) {
            return;
        }
    }
    if (move.born) {
        addTile(move.born->first, move.born->second);
    }
}

void NumberGrid::celebrate(NumberTile& tile)
{
    // The last child is drawn on top, so the growing tile is not covered by its neighbours.
    fields_->setChildIndex(tile, fields_->numChildren() - 1);
    runtime::TweenOptions pulse;
    pulse.yoyo = true;
    // The first run plus five repeats make six halves of 0.4 s, 2.4 s in all, ending at normal
    // size.
    pulse.repeat = WIN_PULSE_HALVES - 1;
    tweens_.fromTo(tile, WIN_PULSE_SECONDS, {.scale = 1.0}, {.scale = WIN_PULSE}, std::move(pulse));
}

void NumberGrid::destroy()
{
    if (destroyed_) {
        return;
    }
    // Set first, so that a swipe still in progress sees it. The listeners go before
    // `removeFromParent`, because `stopFollowing` needs the stage to detach them.
    destroyed_ = true;
    input_ = false;
    stopFollowing();
    tweens_.stopAll();
    tiles_.clear();
    removeChildren();
    removeFromParent();
}

}  // namespace games
