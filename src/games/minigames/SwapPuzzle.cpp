/*
 * Builds a swap puzzle from one photo and plays it until it is solved, skipped or out of time.
 * created leads through init, perhaps by way of a tutorial page, to start, which cuts the photo
 * and schedules shuffle. A pair of taps then runs from picked through swap to land, and a solved
 * board ends in complete and finish. board_ changes at once while tweens bring the pieces after
 * it, and outcome_ lets only the first of win, skip and time-out settle the puzzle.
 */
#include "games/minigames/SwapPuzzle.h"

#include <fmt/format.h>

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "games/core/GameInfo.h"
#include "games/core/StarRule.h"
#include "games/core/SymbolArt.h"
#include "games/minigames/MiniGameTable.h"
#include "games/minigames/PuzzleCut.h"
#include "games/minigames/PuzzlePiece.h"
#include "games/minigames/TimeProgressBar.h"
#include "runtime/display/Bitmap.h"

namespace games {
namespace {

constexpr std::string_view PHOTO = "b";
constexpr const char* FRAME = "wood";

}  // namespace

SwapPuzzle::SwapPuzzle(MiniGameSetup setup, AssetList puzzle) : BaseMiniGame(std::move(setup), std::move(puzzle))
{
    setName("SwapPuzzle");
}

SwapPuzzle::~SwapPuzzle() = default;

// Only remembers the photo for start to cut; returning null for each type means that no graphic is
// made from the entry here.
runtime::Ref<runtime::DisplayObject> SwapPuzzle::unknownType(const AssetEntry& asset, bool symbolFound)
{
    if (asset.type == PHOTO) {
        photo_ = pictureOf(game().symbols(), asset.name);
        if (!symbolFound || !photo_) {
            missing(asset.name);
        }
    }
    return nullptr;
}

void SwapPuzzle::created()
{
    BaseMiniGame::created();
    // A puzzle already reported as broken is not reported a second time.
    if (!photo_ && !broken()) {
        missing("its photo");
    }
    game().constants.COL_NUM = PuzzleBoard::COLUMNS;
    game().constants.ROW_NUM = PuzzleBoard::ROWS;
    if (auto* skip = graphic(SKIP_BUTTON)) {
        // Hidden until shuffle shows it, since there is nothing to skip while the photo stands
        // whole.
        skip->setVisible(false);
    }
    if (auto* frame = graphic(FRAME)) {
        // The frame lies above the pieces, so it must let clicks through to them.
        frame->setMouseEnabled(false);
    }
    init();
}

void SwapPuzzle::init()
{
    // The tutorial's attributes sit on the parent of the asset entries. An empty list gives a null
    // node, which reads as an empty name and step 0.
    const pugi::xml_node root = assets().empty() ? pugi::xml_node() : assets().entries().front().node.parent();
    const std::string tutorial = root.attribute("tutorial").as_string();
    const std::uint32_t step = root.attribute("tutorialStep").as_uint();
    const auto& scenes = game().gameInfo.sceneInfo;
    // The page is shown only while the scene at this step has no stars yet, so a level already won
    // starts straight away. A step past the list of scenes also means no page.
    if (!tutorial.empty() && tutorials() && step < scenes.size() && scenes[step].starsNum == 0) {
        tutorial_ = tutorials()(tutorial);
    }
    if (!tutorial_) {
        start();
        return;
    }
    addChild(tutorial_);
    // The puzzle starts once the page has been closed and has left.
    tutorial_->listen(runtime::DisplayEvents::REMOVED, this, [this] { start(); });
}

PuzzlePiece* SwapPuzzle::piece(int number) const
{
    // Gives null before start, when there are no pieces, and for numbers past the last one. The
    // number must not be negative.
    return number < static_cast<int>(pieces_.size()) ? pieces_[number].get() : nullptr;
}

void SwapPuzzle::start()
{
    // Start can be reached directly or from the tutorial's removal, and must build the pieces once
    // only.
    if (started_ || destroyed_ || broken() || !photo_) {
        return;
    }
    started_ = true;
    cut_.emplace(*photo_);
    auto* frame = graphic(FRAME);
    // Everything goes in at the frame's index, which pushes the frame up. With the frame at 3, the
    // 30 pieces take 3 to 32, the whole photo 33, and the frame ends at 34. Without a frame they
    // go on top.
    int below = frame && frame->parent() == this ? childIndex(*frame) : numChildren();
    pieces_ = cut_->pieces(tweens(), photo_, [this](PuzzlePiece& tapped) { picked(tapped); });
    for (const auto& piece : pieces_) {
        addChildAt(piece, below++);
    }
    auto whole = runtime::make<runtime::Bitmap>(photo_, true);
    whole->setName("photo");
    addChildAt(whole, below);
    alphaTween(*whole, 0, PHOTO_FADE, PHOTO_SHOWN, true);
    tweens().after(SHUFFLE_AT, [this] { shuffle(); });
    game().bus().on(CustomEvents::BUTTON_CLICKED, this, &SwapPuzzle::onButton);
    game().constants.MATCH_GAME_TIME = FULL_TIME;
    bar_ = runtime::make<TimeProgressBar>(game(), table().bar, FULL_TIME, [this] { timeRanOut(); });
    bar_->setPosition(table().puzzleBarAt.x, table().puzzleBarAt.y);
    addChild(bar_);
}

void SwapPuzzle::shuffle()
{
    // The board takes its new order at once, and the pieces then glide to the cells it gives them.
    board_.shuffle(game().random());
    for (const auto& piece : pieces_) {
        const runtime::Point corner = cut_->cornerOf(board_.cellOf(piece->number()));
        runtime::TweenOptions glide;
        glide.overwrite = runtime::Overwrite::none;
        glide.onComplete = [this, piece] {
            // Asked when the glide ends and not when it starts, because a skip or time-out in
            // between must leave the piece unarmed.
            if (outcome_.playing() && board_.pickable(piece->number())) {
                piece->arm();
            }
        };
        tweens().to(*piece, SHUFFLE_SECONDS, {.x = corner.x, .y = corner.y}, std::move(glide));
    }
    if (auto* skip = graphic(SKIP_BUTTON)) {
        skip->setVisible(true);
    }
}

void SwapPuzzle::picked(PuzzlePiece& piece)
{
    if (!outcome_.playing()) {
        return;
    }
    if (!board_.pickable(piece.number())) {
        return;
    }
    const auto pair = board_.pick(piece.number());
    // To the front of the pieces, beneath the frame.
    auto* frame = graphic(FRAME);
    // The place just under the frame is one below its index: with the frame at 34 the piece moves
    // to 33.
    setChildIndex(piece, frame && frame->parent() == this ? childIndex(*frame) - 1 : numChildren() - 1);
    piece.mark();
    // A pick that gives no pair only brings the piece forward and makes it glow.
    if (pair) {
        swap(pair->first, pair->second);
    }
}

void SwapPuzzle::swap(int first, int second)
{
    PuzzlePiece& a = *pieces_[first];
    PuzzlePiece& b = *pieces_[second];
    // Neither piece may be picked again while it is moving; land arms them again if the board
    // allows it.
    a.disarm();
    b.disarm();
    // Read after the pick, so the board already gives the cells the two pieces are heading for.
    const runtime::Point toA = cut_->cornerOf(board_.cellOf(first));
    const runtime::Point toB = cut_->cornerOf(board_.cellOf(second));
    // Both glides last equally long, so only the second carries the completion that lands the
    // pair.
    tweens().to(a, SWAP_SECONDS, {.x = toA.x, .y = toA.y}, {.overwrite = runtime::Overwrite::none});
    tweens().to(b, SWAP_SECONDS, {.x = toB.x, .y = toB.y},
                {.ease = runtime::Ease::linear,
                 .onComplete = [this, first, second] { land(first, second); },
                 .overwrite = runtime::Overwrite::none});
}

// Also called by skip with the same number twice, for a single piece that has come home.
void SwapPuzzle::land(int a, int b)
{
    pieces_[a]->unmark();
    pieces_[b]->unmark();
    // The board names the pieces that are now locked, and these lose their grey.
    for (int locked : board_.land(a, b)) {
        pieces_[locked]->setGrey(false);
    }
    for (int piece : {a, b}) {
        if (outcome_.playing() && board_.pickable(piece)) {
            pieces_[piece]->arm();
        }
    }
    if (board_.solved()) {
        complete();
    }
}

void SwapPuzzle::complete()
{
    // A win must settle the outcome here, while a skipped puzzle has settled already and is let
    // through. A time-out is turned away, so a swap that solves the board after it earns nothing.
    // completing_ keeps later landings of a skip from scoring again.
    if (completing_ || (!outcome_.settle(Outcome::Won) && outcome_.value() != Outcome::Skipped)) {
        return;
    }
    completing_ = true;
    // After a skip this gives back the points that skip took, so the two cancel out.
    game().constants.SCORE_POINTS += POINTS;
    if (bar_) {
        bar_->freeze();
    }
    game().ticker().stopTime();
    tweens().after(FINISH_SECONDS, [this] { finish(); });
}

void SwapPuzzle::finish()
{
    if (finished_ || destroyed_) {
        return;
    }
    finished_ = true;
    // Read from the frozen bar, so the delay before finishing costs no time.
    game().constants.TIME_TO_POINTS = bar_ ? bar_->currentTime() : 0;
    reports().finished();
}

void SwapPuzzle::onButton(runtime::Event& event)
{
    const ButtonClick* click = payloadOf<ButtonClick>(event);
    if (click && click->name == SKIP_BUTTON) {
        skip();
    }
}

void SwapPuzzle::skip()
{
    // Settling first means that a puzzle already won, timed out or skipped cannot lose points
    // here.
    if (!started_ || !outcome_.settle(Outcome::Skipped)) {
        return;
    }
    game().constants.SCORE_POINTS -= POINTS;
    // The board is solved before the pieces move, so the landings find it solved and lead to
    // complete.
    board_.sendAllHome();
    for (const auto& piece : pieces_) {
        piece->disarm();
        const runtime::Point home = cut_->cornerOf(piece->number());
        const int number = piece->number();
        // Unlike the other glides, this one replaces what is already running on the piece, so an
        // unfinished shuffle or swap does not pull against the way home.
        tweens().to(*piece, SWAP_SECONDS, {.x = home.x, .y = home.y},
                    {.onComplete = [this, number] { land(number, number); }, .overwrite = runtime::Overwrite::all});
    }
    if (bar_) {
        // The bar's time feeds both TIME_TO_POINTS and the stars, so a skip is rated by this fixed
        // value and not by the real time left.
        bar_->setCurrentTime(SKIPPED_SECONDS_LEFT);
    }
}

void SwapPuzzle::timeRanOut()
{
    // The bar may run out while a skip is still gliding home; the outcome is settled by then and
    // the time-out is dropped.
    if (!outcome_.settle(Outcome::TimedOut)) {
        return;
    }
    for (const auto& piece : pieces_) {
        piece->disarm();
    }
    // Hidden, so that the time-up pop-up has the screen to itself.
    for (auto* part : {graphic(SKIP_BUTTON), graphic(FRAME), static_cast<runtime::DisplayObject*>(bar_.get())}) {
        if (part) {
            part->setVisible(false);
        }
    }
    reports().timeUp();
}

void SwapPuzzle::checkStarsInButton(std::uint32_t scene)
{
    GameInfo& record = game().gameInfo;
    if (!bar_ || scene >= record.sceneInfo.size()) {
        return;
    }
    const int stars = starsFor(bar_->currentTime(), FULL_TIME, {THREE_STARS, TWO_STARS});
    // The save is written only when the stars improve the scene's record.
    if (keepBestStars(record.sceneInfo[scene], stars)) {
        game().save().saveData(record);
    }
}

void SwapPuzzle::destroy()
{
    if (destroyed_) {
        return;
    }
    // Set before anything is torn down, so that start and finish refuse to run if something below
    // reaches them.
    destroyed_ = true;
    game().bus().off(CustomEvents::BUTTON_CLICKED, this, &SwapPuzzle::onButton);
    if (tutorial_) {
        // Listeners go first, because taking the page off its parent is the very event that starts
        // the puzzle.
        tutorial_->offAll(this);
        tutorial_->removeFromParent();
    }
    if (bar_) {
        bar_->destroy();
    }
    for (const auto& piece : pieces_) {
        piece->disarm();
    }
    BaseMiniGame::destroy();
}

}  // namespace games
