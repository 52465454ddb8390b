#pragma once
/// The level summary: what a won level earned, counted up in front of the player. The time left turns into level
/// points, then the level points pour into the total, and the story summary fades in the stars the level won. The
/// game's table says how it counts (`SummaryStyle`); its layout holds the fields it fills in:
///
/// - "tf2" the time score, "tf3" the level score, "tf4" the total; "label1" and "tf2" are hidden when no time is
///   counted at casual difficulty;
/// - "tf1" the story score, or the heading;
/// - "star1" to "star3", the won stars, faded in by the story summary.
///
/// The time comes from `TIME_TO_POINTS` of the play state: the seconds the level had left (plus one), or its time
/// bonus in points where the game counts it so. The story summary adds it to the story score and saves at once.

#include <cstdint>
#include <optional>
#include <vector>

#include "games/screens/MessageTextScreen.h"
#include "games/screens/ScoreCount.h"
#include "runtime/time/TimerHandle.h"

namespace games {

class PointSummary : public MessageTextScreen {
public:
    /// Frames a second at which the story summary counts, one step each.
    static constexpr double FRAME_STEP = 0.001;
    /// The count that follows a wait.
    static constexpr double WAIT = 0.2;
    static constexpr double TIME_STEP = 0.03;
    static constexpr double TOTAL_STEP = 0.01;
    static constexpr double STAR_FADE = 0.5;
    /// The last level of the story, whose next button only closes the summary.
    static constexpr std::uint32_t LAST_STORY_LEVEL = 49;

    /// The summary of level `sceneNum` (the story's) that earned `levelScore`. Made with `runtime::make`.
    PointSummary(ScreenSet& screens, int levelScore, std::uint32_t sceneNum = 0);

    /// Shows the story score as it stands, lowered by the shop.
    void updateScoreText();

    const std::optional<ScoreCount>& count() const { return count_; }
    void destroy() override;

    static std::string_view layoutOf(const ScreenSet& screens);

protected:
    void graphicsAdded() override;

private:
    void setUpStory();
    void setUpCount();
    void animScore();
    void animTotalScore();
    void prepareStars();
    void showTime();
    void showScores();
    void setText(std::string_view name, const std::string& text);
    double stepSeconds(double seconds) const;

    int levelScore_;
    std::uint32_t sceneNum_;
    std::optional<ScoreCount> count_;
    runtime::TimerHandle next_;
    std::vector<runtime::TimerHandle> stars_;
};

/// Minutes and seconds of `seconds`, each of two digits at least: 01:15, 00:09.
std::string clockText(int seconds);

}  // namespace games
