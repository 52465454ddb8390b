#pragma once
/// The swap puzzle: the photo of a room cut into 6 by 5 pieces. The whole photo shows for 2 s and fades, leaving
/// the pieces greyed in their own cells; at 3 s they are shuffled, none left at home. Two taps swap two pieces; a
/// piece that reaches its own cell loses its grey and locks. When every piece is home, 100 points are added, the
/// clock stops, and the puzzle ends 1 s later. Skip solves it at a cost of those same 100 points. A time bar counts
/// 420 s down, and what is left of it gives the stars.
///
/// A puzzle is data: an asset list of its background ("bd"), its photo ("b", kept, not shown), its frame and its
/// Skip button ("main_btn" named "on_skip_puzzle"). The list's root may name a tutorial page (`tutorial`) shown
/// before the puzzle starts while the story step `tutorialStep` has no stars. The frame, the button and the bar lie
/// in the puzzle itself, so every pop-up of the game lies above them.

#include <memory>
#include <optional>
#include <vector>

#include "games/minigames/BaseMiniGame.h"
#include "games/minigames/PuzzleCut.h"
#include "games/minigames/rules/Outcome.h"
#include "games/minigames/rules/PuzzleBoard.h"
#include "runtime/display/Picture.h"

namespace games {

class PuzzlePiece;
class TimeProgressBar;

class SwapPuzzle : public BaseMiniGame {
public:
    static constexpr int FULL_TIME = 420;
    static constexpr int POINTS = 100;
    static constexpr double PHOTO_SHOWN = 2;
    static constexpr double PHOTO_FADE = 0.6;
    static constexpr double SHUFFLE_AT = 3;
    static constexpr double SHUFFLE_SECONDS = 0.8;
    static constexpr double SWAP_SECONDS = 0.6;
    static constexpr double FINISH_SECONDS = 1;
    static constexpr double THREE_STARS = 0.7;
    static constexpr double TWO_STARS = 0.35;
    static constexpr const char* SKIP_BUTTON = "on_skip_puzzle";

    SwapPuzzle(MiniGameSetup setup, AssetList puzzle);
    ~SwapPuzzle() override;

    const PuzzleBoard& board() const { return board_; }
    PuzzlePiece* piece(int number) const;
    TimeProgressBar* time() const { return bar_.get(); }
    Outcome outcome() const { return outcome_.value(); }
    bool started() const { return started_; }

    void checkStarsInButton(std::uint32_t scene) override;
    void destroy() override;

protected:
    void created() override;
    runtime::Ref<runtime::DisplayObject> unknownType(const AssetEntry& asset, bool symbolFound) override;

private:
    void init();
    void start();
    void shuffle();
    void picked(PuzzlePiece& piece);
    void swap(int first, int second);
    void land(int a, int b);
    void complete();
    void finish();
    void onButton(runtime::Event& event);
    void skip();
    void timeRanOut();

    OutcomeLatch outcome_;
    PuzzleBoard board_;
    runtime::Ref<runtime::Picture> photo_;
    std::vector<runtime::Ref<PuzzlePiece>> pieces_;
    runtime::Ref<TimeProgressBar> bar_;
    runtime::Ref<runtime::DisplayObject> tutorial_;
    std::optional<PuzzleCut> cut_;
    bool started_ = false;
    bool completing_ = false;
    bool finished_ = false;
    bool destroyed_ = false;
};

}  // namespace games
