/*
 * Shows what a level earned and counts it up through a `ScoreCount`. The constructor picks the
 * layout and, in the story style, adds the time bonus to the score; `graphicsAdded` then starts a
 * count or, with the "PointSummaryStory" layout, just writes the score. Each timed step moves the
 * count, refreshes the fields and schedules the next, time first and total after, with one handle,
 * `next_`, for whichever is pending. `destroy` has to end the pending step, since its callback
 * holds `this`.
 */
#include "games/screens/PointSummary.h"

#include <fmt/format.h>

#include "games/core/Game.h"
#include "games/screens/ScreenSet.h"

namespace games {
namespace {

constexpr int SECONDS_A_MINUTE = 60;
/// Points the story summary pours into the total each frame.
constexpr int STORY_TOTAL_STEP = 4;
/// Points a second of time left is worth where the summary counts seconds.
constexpr int POINTS_A_SECOND = 2;
/// Points a time step moves where the time comes as a bonus: a second's worth at each difficulty.
constexpr int NORMAL_BONUS_STEP = 2;
constexpr int EXPERT_BONUS_STEP = 6;

constexpr std::string_view NEXT_BUTTON = "onLevelMenu";
constexpr std::string_view END_BUTTON = "onEnd";

bool storyStyle(const ScreenSet& screens)
{
    return screens.table().summary == SummaryStyle::STORY_STARS;
}

PopupOptions optionsOf(const ScreenSet& screens)
{
    // The story summary is a message that the pop-up manager closes; the others are screens of their own.
    return PopupOptions{.closedByButtons = storyStyle(screens), .plain = !storyStyle(screens)};
}

}  // namespace

// Whole hours drop out: 3675 seconds are 61 minutes, which wrap to 1, and give 01:15.
std::string clockText(int seconds)
{
    const int minutes = (seconds / SECONDS_A_MINUTE) % SECONDS_A_MINUTE;
    return fmt::format("{:02}:{:02}", minutes, seconds % SECONDS_A_MINUTE);
}

std::string_view PointSummary::layoutOf(const ScreenSet& screens)
{
    const bool countsStory = screens.table().summary == SummaryStyle::TIME_TWO_POINTS &&
                             screens.game().constants.gameMode == GameMode::STORY;
    return countsStory ? "PointSummaryStory" : "PointSummary";
}

PointSummary::PointSummary(ScreenSet& screens, int levelScore, std::uint32_t sceneNum)
    : MessageTextScreen(screens, layoutOf(screens), optionsOf(screens)), levelScore_(levelScore), sceneNum_(sceneNum)
{
    if (storyStyle(screens)) {
        // The time bonus joins the story score before anything is shown.
        Constants& constants = screens.game().constants;
        // This changes the shared play state, so a story summary must be built just once for each
        // level won, or the bonus counts twice.
        constants.SCORE_POINTS += constants.TIME_TO_POINTS;
    }
}

void PointSummary::graphicsAdded()
{
    MessageTextScreen::graphicsAdded();
    const SummaryStyle style = screens().table().summary;
    if (style == SummaryStyle::STORY_STARS) {
        setUpStory();
    } else if (std::string_view(layoutOf(screens())) == "PointSummaryStory") {
        updateScoreText();
    } else {
        setUpCount();
    }
}

void PointSummary::setUpStory()
{
    Game& running = game();
    // A score below zero is stored as 0, since the cast to unsigned would turn it into a huge
    // number.
    running.gameInfo.scoreStoryMode = static_cast<std::uint32_t>(std::max(running.constants.SCORE_POINTS, 0));
    running.save().saveData(running.gameInfo);
    // The score passed as the mark already holds the bonus, so with a level score of 100, a bonus
    // of 20 and a score of 620 the total starts at 500.
    count_.emplace(levelScore_, running.constants.TIME_TO_POINTS, running.constants.SCORE_POINTS,
                   ScoreCount::Steps{.timeUnits = 1, .pointsPerUnit = 1, .total = STORY_TOTAL_STEP});
    setText("tf4", std::to_string(count_->total()));
    if (sceneNum_ >= LAST_STORY_LEVEL) {
        if (auto* next = graphic(NEXT_BUTTON)) {
            next->setName(std::string(END_BUTTON));
        }
    }
    animScore();
}

void PointSummary::setUpCount()
{
    Game& running = game();
    const bool casual = screens().difficulty() == DifficultLevel::CASUAL;
    const bool memoryRun = running.constants.gameMode == GameMode::MEMORY_MODE;
    // Casual play counts no time, so the first `animScore` goes straight on to the total.
    const int time = casual ? 0 : running.constants.TIME_TO_POINTS;
    ScoreCount::Steps steps{.timeUnits = 1, .pointsPerUnit = POINTS_A_SECOND, .total = 1};
    if (screens().table().summary == SummaryStyle::BONUS_POINTS) {
        const bool expert = screens().difficulty() == DifficultLevel::EXPERT;
        // A bonus of 90 takes 15 steps at the expert step of 6, and 45 at the normal step of 2.
        const int step = memoryRun ? 1 : (expert ? EXPERT_BONUS_STEP : NORMAL_BONUS_STEP);
        steps = {.timeUnits = step, .pointsPerUnit = 1, .total = 1};
    }
    const int mark = memoryRun ? running.constants.SCORE_POINTS : static_cast<int>(running.gameInfo.getTotalScore());
    count_.emplace(levelScore_, time, mark, steps);
    if (casual) {
        for (const char* name : {"label1", "tf2"}) {
            if (auto* hidden = graphic(name)) {
                hidden->setVisible(false);
            }
        }
    }
    if (!casual && screens().table().popupClock == PopupClock::TUTORIALS_OUTSIDE_CASUAL) {
        // While the count runs, a resume from the host must not restart the level's countdown.
        running.constants.isTutorial = true;
    }
    next_ = running.tweens().delayedCall(WAIT, [this] { animScore(); });
}

// The story style uses the same short delay for both counts, whatever the caller asks for.
double PointSummary::stepSeconds(double seconds) const
{
    return storyStyle(screens()) ? FRAME_STEP : seconds;
}

void PointSummary::animScore()
{
    if (count_->stepTime()) {
        showTime();
        next_ = game().tweens().delayedCall(stepSeconds(TIME_STEP), [this] { animScore(); });
        return;
    }
    // Reached once, when no time is left, so the stars are scheduled a single time and fade in
    // while the total counts.
    if (storyStyle(screens())) {
        prepareStars();
    }
    animTotalScore();
}

void PointSummary::animTotalScore()
{
    // Nothing new is scheduled here, which ends the chain of steps.
    if (!count_->stepTotal()) {
        return;
    }
    showScores();
    next_ = game().tweens().delayedCall(stepSeconds(TOTAL_STEP), [this] { animTotalScore(); });
}

void PointSummary::showTime()
{
    const bool seconds = screens().table().summary == SummaryStyle::TIME_TWO_POINTS;
    setText("tf2", seconds ? clockText(count_->time()) : std::to_string(count_->time()));
    setText("tf3", std::to_string(count_->score()));
}

void PointSummary::showScores()
{
    setText("tf3", std::to_string(count_->score()));
    setText("tf4", std::to_string(count_->total()));
}

void PointSummary::prepareStars()
{
    const auto& records = game().gameInfo.sceneInfo;
    const std::uint32_t won = sceneNum_ < records.size() ? records[sceneNum_].starsNum : 0;
    for (std::uint32_t index = 0; index < won; ++index) {
        auto* star = graphic("star" + std::to_string(index + 1));
        if (!star) {
            continue;
        }
        runtime::Weak<runtime::DisplayObject> shown = star->self<runtime::DisplayObject>();
        // Star 1 starts at once, star 2 after 0.5 seconds and star 3 after 1, each as the fade
        // before it ends. The weak reference does not keep a star alive, so one that is gone by
        // its turn is passed over.
        stars_.push_back(game().tweens().delayedCall(index * STAR_FADE, [this, shown] {
            if (const auto target = shown.lock()) {
                game().tweens().fromTo(*target, STAR_FADE, {.alpha = 0}, {.alpha = 1});
            }
        }));
    }
}

void PointSummary::updateScoreText()
{
    const int score = game().constants.SCORE_POINTS;
    // With the mark at 620 and the score now 470 after spending 150, a running total of 560 drops
    // to 410, and the 60 still to come bring it to 470. A second call with the score unchanged
    // moves nothing.
    if (count_ && storyStyle(screens())) {
        // A count still running ends where the score stands now, not where it stood when the summary opened.
        count_->moveBy(score - count_->mark());
        setText("tf4", std::to_string(count_->total()));
        return;
    }
    setText(storyStyle(screens()) ? "tf4" : "tf1", std::to_string(score));
}

void PointSummary::setText(std::string_view name, const std::string& text)
{
    if (Text* shown = field(name)) {
        shown->updateText(text);
    }
}

void PointSummary::destroy()
{
    // A repeated call must not clear `isTutorial` again, as something else may have set it since.
    if (destroyed()) {
        return;
    }
    next_.cancel();
    stars_.clear();
    // The fades are stopped while the stars can still be looked up, before the base class tears
    // the screen down.
    for (int index = 1; index <= 3; ++index) {
        if (auto* star = graphic("star" + std::to_string(index))) {
            game().tweens().killTweensOf(*star);
        }
    }
    if (!storyStyle(screens()) && screens().table().popupClock == PopupClock::TUTORIALS_OUTSIDE_CASUAL) {
        game().constants.isTutorial = false;
    }
    MessageTextScreen::destroy();
}

}  // namespace games
