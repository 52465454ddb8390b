/*
 * Plays one memory board as a chain of callbacks: `start` deals, `reveal` shows the cards and arms
 * them, `picked` collects a try, and `judge` leads back to `reveal`, on to `redeal`, or to `won`.
 * `round_` holds the rules and speaks in card indices, which are places in `cards_`; the flipper,
 * the dealer and the delays carry the timing. Time can run out or a skip arrive between two steps,
 * so steps that let the player act or score ask `outcome_` first.
 */
#include "games/minigames/MemoryGame.h"

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "games/core/GameInfo.h"
#include "games/core/StarRule.h"
#include "games/minigames/MemoryCard.h"
#include "games/minigames/MiniGameTable.h"

namespace games {
namespace {

constexpr std::string_view CARD = "m";
constexpr std::string_view SKIP_BUTTON = "skip_btn";

}  // namespace

MemoryGame::MemoryGame(MiniGameSetup setup, AssetList board, MemoryPanelMaker panels)
    : BaseMiniGame(std::move(setup), std::move(board)), panels_(std::move(panels)), flipper_(tweens()),
      dealer_(tweens())
{
    setName("memory");
}

MemoryGame::~MemoryGame() = default;

void MemoryGame::created()
{
    BaseMiniGame::created();
    // The base has built the graphics by now, so `cards_` is full. A board with fewer cards than
    // one try needs is reported, and `start` does not run a broken board.
    if (cards_.size() < static_cast<std::size_t>(MemoryRound::PICKS)) {
        missing("its cards");
    }
    // The homes must be laid out before `home(k)` is read below.
    dealer_.layOut(table().homes, cards_, rotations_);
    for (std::size_t k = 0; k < cards_.size() && table().cardsStartOnHomes; ++k) {
        cards_[k]->setPosition(dealer_.home(k).x, dealer_.home(k).y);
    }
    round_.emplace(static_cast<int>(cards_.size()), game().random());
    game().constants.HO_TYPE = HoType::IMAGES;
    listen(runtime::DisplayEvents::ADDED_TO_STAGE, this, [this] { start(); });
    game().bus().on(CustomEvents::TIME_END, this, &MemoryGame::timeRanOut);
}

runtime::Ref<runtime::DisplayObject> MemoryGame::unknownType(const AssetEntry& asset, bool symbolFound)
{
    if (asset.type != CARD) {
        return nullptr;
    }
    if (!symbolFound) {
        missing(asset.name);
    }
    // The size before the push becomes the card's index: 0 for the first card, 1 for the second.
    // `cards_` and `rotations_` grow together, so one index serves both.
    auto card = runtime::make<MemoryCard>(
        game(), tweens(), static_cast<int>(cards_.size()), asset.name, [this](MemoryCard& tapped) { picked(tapped); },
        table().homes.cardScale);
    cards_.push_back(card);
    rotations_.push_back(asset.rot);
    return card;
}

void MemoryGame::graphicsAdded()
{
    if (assets().empty() || !tutorials()) {
        return;
    }
    // The attribute sits on the parent of the first entry's node, which is why an empty list has
    // to return above.
    const std::string tutorial = assets().entries().front().node.parent().attribute("tutorial").as_string();
    if (!tutorial.empty()) {
        tutorial_ = tutorials()(tutorial);
    }
    if (tutorial_) {
        addChild(tutorial_);
    }
}

std::vector<runtime::Ref<MemoryCard>> MemoryGame::liveCards() const
{
    // Removed cards stay in `cards_` so that the round's indices keep their meaning; this leaves
    // them out for flipping and arming.
    std::vector<runtime::Ref<MemoryCard>> live;
    for (const auto& card : cards_) {
        if (!card->destroyed()) {
            live.push_back(card);
        }
    }
    return live;
}

int MemoryGame::secondsLeft() const
{
    return panel_ ? panel_->secondsLeft().value_or(0) : 0;
}

void MemoryGame::start()
{
    // `started_` keeps a second arrival on the stage from dealing again.
    if (started_ || destroyed_ || broken()) {
        return;
    }
    started_ = true;
    if (panels_) {
        std::vector<std::string> targets;
        for (int card : round_->targets()) {
            targets.push_back(cards_[card]->name());
        }
        panel_ = panels_(targets, [this](std::string_view button) { panelButton(button); });
    }
    deal();
}

void MemoryGame::deal()
{
    dealer_.deal(cards_, round_->deal(game().random()), [this] { reveal(); });
}

void MemoryGame::reveal()
{
    // No card can be tapped while the cards turn up, stay up for `SHOW_SECONDS` and turn down
    // again; `armAll` ends the chain. The live cards are collected anew for the second flip.
    disarmAll();
    flipper_.flip(liveCards(), [this](FlipState) {
        tweens().after(SHOW_SECONDS, [this] { flipper_.flip(liveCards(), [this](FlipState) { armAll(); }); });
    });
}

void MemoryGame::armAll()
{
    // The outcome may have been settled while the cards were still showing; they then stay
    // disarmed.
    if (!outcome_.playing()) {
        return;
    }
    for (const auto& card : liveCards()) {
        card->arm();
    }
}

void MemoryGame::disarmAll()
{
    for (const auto& card : cards_) {
        card->disarm();
    }
}

void MemoryGame::picked(MemoryCard& card)
{
    if (!outcome_.playing()) {
        return;
    }
    const PickResult result = round_->pick(card.index());
    if (result == PickResult::Refused) {
        return;
    }
    card.disarm();
    if (result == PickResult::Picked) {
        return;
    }
    // The last pick of a try disarms the whole board, so no further tap lands before the try is
    // judged.
    disarmAll();
    std::vector<runtime::Ref<MemoryCard>> picks;
    for (int index : round_->picks()) {
        picks.push_back(cards_[index]);
        cards_[index]->hideGlow();
    }
    flipper_.flip(picks, [this](FlipState) { judge(); });
}

void MemoryGame::judge()
{
    // Time may run out while the picks turn up; such a try is neither judged nor scored.
    if (!outcome_.playing()) {
        return;
    }
    std::vector<runtime::Ref<MemoryCard>> picks;
    for (int index : round_->picks()) {
        picks.push_back(cards_[index]);
    }
    const TryResult result = round_->judge();
    if (result == TryResult::Right) {
        for (int slot = 0; slot < MemoryRound::PICKS; ++slot) {
            if (panel_) {
                panel_->takeOff(slot);
            }
        }
        for (const auto& card : picks) {
            card->destroy();
        }
        // Twelve targets make four right tries, so 30 points a try add up to 120 over a board.
        auto& constants = game().constants;
        (table().rightTryInto == ScoreInto::Score ? constants.SCORE_POINTS : constants.TEMP_SCORE_POINTS) +=
            table().rightTryPoints;
        if (round_->done()) {
            won();
        } else {
            tweens().after(AFTER_TRY_SECONDS, [this] { reveal(); });
        }
        return;
    }
    // The wrong picks stay up for a second and turn down. A redeal then waits another second
    // before gathering; any other wrong try goes straight to `reveal`. `picks` is captured by
    // value because it must outlive this call.
    tweens().after(AFTER_TRY_SECONDS, [this, picks, result] {
        flipper_.flip(picks, [this, result](FlipState) {
            if (result == TryResult::WrongRedeal) {
                tweens().after(AFTER_TRY_SECONDS, [this] { redeal(); });
            } else {
                reveal();
            }
        });
    });
}

void MemoryGame::redeal()
{
    dealer_.gather(cards_);
    tweens().after(GATHER_SECONDS, [this] { deal(); });
}

void MemoryGame::won()
{
    if (!outcome_.settle(Outcome::Won)) {
        return;
    }
    // Read before the clock stops and before the closing delay, so those two seconds cost the
    // player nothing.
    secondsAtWin_ = secondsLeft();
    game().ticker().stopTime();
    tweens().after(FINISH_SECONDS, [this] { finish(); });
}

void MemoryGame::finish()
{
    if (finished_ || destroyed_) {
        return;
    }
    finished_ = true;
    if (table().memoryTimeBonus) {
        game().constants.TIME_TO_POINTS = secondsAtWin_;
    }
    reports().finished();
}

void MemoryGame::panelButton(std::string_view button)
{
    if (button != SKIP_BUTTON) {
        return;
    }
    // A skip finishes at once, without the closing delay. Once a win or a time-out has settled the
    // outcome, the button does nothing.
    if (outcome_.settle(Outcome::Skipped)) {
        disarmAll();
        secondsAtWin_ = secondsLeft();
        finish();
    }
}

void MemoryGame::timeRanOut()
{
    if (outcome_.settle(Outcome::TimedOut)) {
        disarmAll();
    }
}

void MemoryGame::checkStarsInButton(std::uint32_t scene)
{
    GameInfo& record = game().gameInfo;
    if (scene >= record.sceneInfo.size()) {
        return;
    }
    // With 100 s to play, 70 s left is a share of 0.7 and earns three stars; 40 s left earns two.
    const int stars = starsFor(secondsAtWin_, game().constants.GAME_TIME, {THREE_STARS, TWO_STARS});
    if (keepBestStars(record.sceneInfo[scene], stars)) {
        game().save().saveData(record);
    }
}

void MemoryGame::destroy()
{
    if (destroyed_) {
        return;
    }
    // Set first, so that `start` and `finish` turn back from here on. `stopAll` below drops the
    // pending delays, whose callbacks hold `this`, before the cards are destroyed.
    destroyed_ = true;
    disarmAll();
    game().bus().off(CustomEvents::TIME_END, this, &MemoryGame::timeRanOut);
    if (panel_) {
        panel_->destroy();
    }
    tweens().stopAll();
    for (const auto& card : cards_) {
        card->destroy();
    }
    if (tutorial_) {
        tutorial_->removeFromParent();
    }
    BaseMiniGame::destroy();
}

}  // namespace games
