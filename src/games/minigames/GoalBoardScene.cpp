/*
 * Runs the shared life of a goal-board level. created() lays the background, then the subclass's
 * grid, the counters, and the bar and buttons on top. During play count() feeds goals to counters,
 * and settleWon(), skip() and timeUp() compete for one outcome latch, so that the later ones do
 * nothing. A won or skipped level ends through finish(), while a timed-out one is reported by
 * timeUp() alone. destroy() tears down the board first, then stops the tweens.
 */
#include "games/minigames/GoalBoardScene.h"

#include <fmt/format.h>

#include "games/core/Game.h"
#include "games/core/GameInfo.h"
#include "games/core/StarRule.h"
#include "games/core/SymbolArt.h"
#include "games/minigames/GoalCounters.h"
#include "games/minigames/MiniGameTable.h"
#include "games/minigames/PictureNames.h"
#include "games/minigames/SceneButtonView.h"
#include "games/minigames/TimeProgressBar.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

namespace games {
namespace {

constexpr double BLUR = 10;
constexpr double BLUR_SECONDS = 0.8;

}  // namespace

GoalBoardScene::GoalBoardScene(MiniGameSetup setup, SceneFile file, std::vector<GoalRow> goals, TimeRow time)
    : game_(setup.game), table_(setup.table), tutorials_(std::move(setup.tutorials)), file_(std::move(file)),
      goals_(std::move(goals)), time_(time), tweens_(setup.game.tweens()), reports_(setup.game, setup.table, *this)
{
    setName("goalBoard");
    // A negative limit is raised to 0 before the cast; -1 would otherwise become 4294967295.
    game_.constants.MATCH_GAME_TIME = static_cast<std::uint32_t>(std::max(time_.limit, 0));
}

GoalBoardScene::~GoalBoardScene() = default;

void GoalBoardScene::created()
{
    Sprite::created();
    addBackground();
    // With a background missing, no grid, counters, bar or buttons are built, so code that can run
    // afterwards must test those pointers for null.
    if (broken_) {
        return;
    }
    addGrid();
    counters_ = runtime::make<GoalCounters>(game_, table_.goals, file_, goals_.rows());
    addChild(counters_);
    createRestGraph();
}

void GoalBoardScene::addBackground()
{
    for (const std::string& url : file_.deco) {
        auto picture = pictureOf(game_.symbols(), pictureNameOf(url));
        if (!picture) {
            // Told a moment later, once whoever made the level holds it.
            const std::string why = fmt::format("The background {} of a goal board is missing", url);
            // Scheduled through the level's own tweens, so that destroying the level first cancels
            // the call along with its `this`.
            tweens_.after(0, [this, why] { reports_.cannotPlay(why); });
            broken_ = true;
            return;
        }
        auto background = runtime::make<runtime::Bitmap>(picture, true);
        background->setName(pictureNameOf(url));
        // A picture taller than the scene gets a negative y and runs over equally at top and
        // bottom.
        const double y = table_.backgroundCentred ? Constants::SCENE_HEIGHT / 2 - picture->height() / 2 : 0;
        background->setPosition(0, y);
        addChild(background);
    }
}

void GoalBoardScene::createRestGraph()
{
    // A limit of 0 or less leaves `bar_` null: the level cannot time out by the clock, and
    // secondsLeft() gives 0.
    if (time_.limit > 0) {
        bar_ = runtime::make<TimeProgressBar>(game_, table_.bar, time_.limit, [this] { timeUp(); });
        bar_->setPosition(table_.barAt.x, table_.barAt.y);
        addChild(bar_);
    }
    for (const SceneButton& spec : table_.boardButtons) {
        const std::string name = spec.name;
        addButton(spec, [this, name] { reports_.clicked(name); });
    }
}

SceneButtonView& GoalBoardScene::addButton(const SceneButton& spec, std::function<void()> onClick)
{
    auto button = runtime::make<SceneButtonView>(game_, spec, std::move(onClick));
    addChild(button);
    buttons_.push_back(button);
    return *button;
}

void GoalBoardScene::disarmButtons()
{
    for (const auto& button : buttons_) {
        button->disarm();
    }
}

int GoalBoardScene::secondsLeft() const
{
    return bar_ ? bar_->currentTime() : 0;
}

void GoalBoardScene::count(std::string_view type)
{
    // One type may advance several rows. The counters were built from the same goals_.rows(), so a
    // row index fits both lists.
    for (std::size_t row : goals_.hit(type)) {
        counters_->show(row, goals_.rows()[row]);
    }
}

bool GoalBoardScene::settleWon()
{
    if (!outcome_.settle(Outcome::Won)) {
        return false;
    }
    if (bar_) {
        bar_->freeze();
    }
    game_.ticker().stopTime();
    return true;
}

void GoalBoardScene::skip()
{
    if (!outcome_.settle(Outcome::Skipped)) {
        return;
    }
    if (bar_) {
        // The time must be set before finish(), which may copy the bar's current time into
        // TIME_TO_POINTS.
        bar_->setCurrentTime(SKIPPED_SECONDS_LEFT);
        bar_->freeze();
    }
    finish();
}

void GoalBoardScene::timeUp()
{
    if (!outcome_.settle(Outcome::TimedOut)) {
        return;
    }
    if (bar_) {
        bar_->freeze();
    }
    // The subclass shuts off its input before the report goes out, so whoever handles the report
    // finds the board already still.
    onTimeUp();
    reports_.timeUp();
}

void GoalBoardScene::finish()
{
    // The flag keeps the end to one report, whether it comes from skip() or from the end of the
    // blur.
    if (finished_ || destroyed_) {
        return;
    }
    finished_ = true;
    if (table_.secondsLeftAsPoints && bar_) {
        game_.constants.TIME_TO_POINTS = bar_->currentTime();
    }
    reports_.finished();
}

void GoalBoardScene::blurAndFinish(double delay)
{
    runtime::TweenOptions options;
    options.delay = delay;
    options.onComplete = [this] { finish(); };
    tweens_.to(*this, BLUR_SECONDS, {.blur = runtime::BlurValues{BLUR, BLUR}}, std::move(options));
    // Reported at once, while finish() waits for the blur: with a delay of 0.5 it comes after 1.3
    // seconds.
    reports_.ending();
}

void GoalBoardScene::checkStarsInButton(std::uint32_t scene)
{
    GameInfo& record = game_.gameInfo;
    // Without a bar there is no time to rate, and an index equal to the number of records is
    // already out of range.
    if (!bar_ || scene >= record.sceneInfo.size()) {
        return;
    }
    const int stars = time_.stars(bar_->fullTime(), bar_->currentTime());
    if (keepBestStars(record.sceneInfo[scene], stars)) {
        game_.save().saveData(record);
    }
}

void GoalBoardScene::destroy()
{
    if (destroyed_) {
        return;
    }
    // Set before the teardown, so that a finish() or a second destroy() reached from within it
    // returns at once.
    destroyed_ = true;
    destroyBoard();
    tweens_.stopAll();
    if (bar_) {
        bar_->destroy();
    }
    removeChildren();
    removeFromParent();
}

}  // namespace games
