/*
 * Runs a number-merging level from the events of its grid. A value created by a merge passes
 * through numberValueChanged, where it counts towards the goals, may add seconds and may settle
 * the win. A win locks the grid, lights fireworks and leaves the level to finish after a delay; a
 * grid with no move left goes to the time-up path instead. The outcome guards all of this, so
 * merges that arrive once the level is settled change nothing.
 */
#include "games/minigames/NumberScene.h"

#include <string>

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "games/core/Text.h"
#include "games/minigames/MiniGameTable.h"
#include "games/minigames/NumberTile.h"
#include "games/minigames/TimeProgressBar.h"
#include "games/play/effects/Firework.h"

namespace games {
namespace {

constexpr runtime::Point SCORE_AT{160, 352};
constexpr runtime::Point SCORE_LABEL_AT{60, 360};
constexpr double SCORE_WIDTH = 140;
/// The picture whose shape the fireworks of a win draw, and where they burst above everything.
constexpr const char* FIREWORK_SHAPE = "Logo";
constexpr runtime::Point FIREWORKS_AT[] = {{400, 80}, {150, 40}};

}  // namespace

NumberScene::NumberScene(MiniGameSetup setup, SceneFile file, std::vector<GoalRow> goals, TimeRow time,
                         std::optional<BonusRow> bonus, bool training)
    : GoalBoardScene(std::move(setup), std::move(file), std::move(goals), time), bonus_(bonus), training_(training)
{
    setName(training ? "TrainingNumberScene" : "NumberScene");
}

void NumberScene::addGrid()
{
    grid_ = runtime::make<NumberGrid>(game(), table().gameOverAlpha);
    grid_->setPosition(table().numberGridAt.x, table().numberGridAt.y);
    addChild(grid_);
    grid_->on(CustomEvents::NUMBER_VALUE_CHANGED, this, &NumberScene::numberValueChanged);
    // The loss comes from the grid here and not from the clock, so game time is stopped by hand
    // before the time-up path begins.
    grid_->listen(NumberGrid::GAME_OVER, this, [this] {
        game().ticker().stopTime();
        timeUp();
    });
}

void NumberScene::createRestGraph()
{
    GoalBoardScene::createRestGraph();
    // Outside training scoreText_ stays null, so code that touches it must check training_ first.
    if (!training_) {
        return;
    }
    scoreText_ = runtime::make<Text>(game().fonts(), "0",
                                     Text::Style{.font = "_Gentium",
                                                 .size = 45,
                                                 .width = SCORE_WIDTH,
                                                 .color = 0xA6110E,
                                                 .align = runtime::TextAlign::Left});
    scoreText_->setName("score");
    scoreText_->setPosition(SCORE_AT.x, SCORE_AT.y);
    addChild(scoreText_);
    auto label = runtime::make<Text>(game().fonts(), "Score: ", Text::Style{.font = "_Gentium", .size = 32});
    label->setPosition(SCORE_LABEL_AT.x, SCORE_LABEL_AT.y);
    addChild(label);
}

void NumberScene::numberValueChanged(NumberEvent& event)
{
    // A merge may still report after the level is settled; it must not move the goals, the clock
    // or the score.
    if (outcome() != Outcome::Playing) {
        return;
    }
    const int value = event.data.value;
    count(std::to_string(value));
    // The bonus needs a bonus row, a clock and the exact value. With a row of value 64 and 10
    // seconds, creating a 64 at a current time of 20 sets it to 30.
    if (bonus_ && time() && value == bonus_->value) {
        time()->setCurrentTime(time()->currentTime() + bonus_->seconds);
    }
    // Checked after the count above, so the merge that meets the last goal wins at once.
    if (goals().resolved()) {
        // The event holds the tile weakly. The locked reference lives until win returns, and a
        // tile already gone arrives there as null.
        win(event.data.tile.lock().get());
    }
    // Reached after a win too: merges that create 8 and then 16 leave a score of 24, even if the
    // 16 won.
    if (training_) {
        trainingScore_ += value;
        scoreText_->updateText(std::to_string(trainingScore_));
    }
}

void NumberScene::win(NumberTile* tile)
{
    // An outcome already settled is refused here, so the celebration cannot start twice.
    if (!settleWon()) {
        return;
    }
    grid_->setInput(false);
    fireworks();
    disarmButtons();
    if (tile) {
        grid_->celebrate(*tile);
    }
    // Without a clock there are no seconds to hand on, and TEMP_SCORE_POINTS keeps its value.
    if (time()) {
        game().constants.TEMP_SCORE_POINTS = secondsLeft();
    }
    blurAndFinish(WIN_DELAY);
}

void NumberScene::fireworks()
{
    const auto shape = pictureOf(game().symbols(), FIREWORK_SHAPE);
    // A missing picture costs the win its fireworks and nothing else.
    if (!shape) {
        return;
    }
    for (runtime::Point at : FIREWORKS_AT) {
        auto firework = runtime::make<Firework>(game().scheduler(), game().timers(), game().random(), *shape);
        firework->setPosition(at.x, at.y);
        firework->setMouseEnabled(false);
        // They hang on the game's layers and not on this scene, so they are also kept in
        // fireworks_ for destroyBoard to take off.
        game().layers().addChild(firework);
        fireworks_.push_back(firework);
    }
}

void NumberScene::onTimeUp()
{
    if (grid_) {
        grid_->setInput(false);
    }
}

void NumberScene::destroyBoard()
{
    for (const auto& firework : fireworks_) {
        firework->removeFromParent();
    }
    fireworks_.clear();
    if (grid_) {
        // The listener goes before the grid does, so tearing the grid down cannot report values to
        // this scene.
        grid_->off(CustomEvents::NUMBER_VALUE_CHANGED, this, &NumberScene::numberValueChanged);
        grid_->destroy();
    }
}

}  // namespace games
