/*
 * Connects a gem grid to the goals of a level. The grid's DESTROY_GEMS event brings each wave to
 * onWave(), which counts its hits and calls win() once the goals are resolved. win() settles the
 * outcome, adds the score and starts the closing blur. Input is shut off on a skip or a timeout,
 * and destroyBoard() unhooks the listener before destroying the grid.
 */
#include "games/minigames/MatchScene.h"

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "games/core/GameInfo.h"
#include "games/core/Sounds.h"
#include "games/minigames/MiniGameTable.h"
#include "games/minigames/PictureNames.h"
#include "games/minigames/SceneButtonView.h"
#include "games/minigames/TimeProgressBar.h"

namespace games {
namespace {

std::string_view specialName(SpecialKind kind)
{
    // Every kind but DoubleArrow yields "arrow", even None, so the caller must rule out None
    // first.
    return kind == SpecialKind::DoubleArrow ? "doubleArrow" : "arrow";
}

}  // namespace

MatchScene::MatchScene(MiniGameSetup setup, SceneFile file, std::vector<GoalRow> goals, TimeRow time, MatchLevel kind)
    : GoalBoardScene(std::move(setup), std::move(file), std::move(goals), time), kind_(kind)
{
    setName(kind == MatchLevel::Story ? "StoryModeScene" : "MatchModeScene");
}

void MatchScene::addGrid()
{
    GemGrid::Look look;
    // The order must stay that of the file's pieces, because onWave() uses a hit's type as an
    // index into the same list.
    for (const PictureEntry& piece : file().pieces) {
        look.pictures.push_back(pictureNameOf(piece.url));
    }
    look.specials = table().specials;
    look.enteringOnTop = table().enteringGemOnTop;
    look.burst = table().gemBurst;
    grid_ = runtime::make<GemGrid>(game(), std::move(look));
    grid_->setPosition(table().matchBoardAt.x, table().matchBoardAt.y);
    addChild(grid_);
    grid_->on(CustomEvents::DESTROY_GEMS, this, &MatchScene::onWave);
}

void MatchScene::createRestGraph()
{
    if (kind_ == MatchLevel::Story && table().storySkip) {
        addButton(*table().storySkip, [this] {
            if (grid_) {
                grid_->setInput(false);
            }
            skip();
        });
    }
    if (kind_ == MatchLevel::Endless && table().endlessButton) {
        const std::string name = table().endlessButton->name;
        addButton(*table().endlessButton, [this, name] {
            if (table().endlessButtonStopsClock && time()) {
                time()->freeze();
            }
            reports().clicked(name);
        });
    }
    // The level's own button is added before the base's bar and buttons and so lies beneath them;
    // the tutorial comes last, to cover them all.
    GoalBoardScene::createRestGraph();
    if (kind_ == MatchLevel::Story) {
        openTutorial();
    }
}

void MatchScene::openTutorial()
{
    const auto step = table().matchTutorialStep;
    const auto& scenes = game().gameInfo.sceneInfo;
    if (!step || !tutorials() || *step >= scenes.size()) {
        return;
    }
    // Shown as long as the scene of this step has no stars; the maker may still return null.
    if (scenes[*step].starsNum == 0) {
        tutorial_ = tutorials()("MathTutorial");
        if (tutorial_) {
            addChild(tutorial_);
        }
    }
}

void MatchScene::onWave(WaveEvent& event)
{
    // Waves can still arrive after a skip or timeout and must not change the counts.
    if (outcome() != Outcome::Playing) {
        return;
    }
    game().sounds().playEffect(Sounds::STARS);
    for (const WaveHit& hit : event.data.hits) {
        count(file().pieces[hit.type].type);
        if (hit.special != SpecialKind::None) {
            // A special counts twice, as its piece and as its kind: a double arrow of type 2 adds
            // to pieces[2].type and to "doubleArrow".
            count(specialName(hit.special));
        }
    }
    // Checked after the whole wave, so hits beyond the target still enter the points.
    if (goals().resolved()) {
        win();
    }
}

void MatchScene::win()
{
    if (!settleWon()) {
        return;
    }
    grid_->off(CustomEvents::DESTROY_GEMS, this, &MatchScene::onWave);
    auto& constants = game().constants;
    const int points = goals().points();
    // Integer halving drops the remainder: 25 points add 12.
    constants.SCORE_POINTS += table().halfMatchPoints ? points / 2 : points;
    if (table().secondsLeftAsPoints) {
        // settleWon() has frozen the bar, so this value and the one finish() reads after the blur
        // agree.
        constants.TEMP_SCORE_POINTS = secondsLeft();
    }
    blurAndFinish();
}

void MatchScene::onTimeUp()
{
    if (grid_) {
        grid_->setInput(false);
    }
}

void MatchScene::destroyBoard()
{
    // The grid is null when the background was missing and created() stopped early.
    if (grid_) {
        grid_->off(CustomEvents::DESTROY_GEMS, this, &MatchScene::onWave);
        grid_->destroy();
    }
    if (tutorial_) {
        tutorial_->removeFromParent();
    }
}

}  // namespace games
