/*
 * Runs the tries of a memory round on card numbers alone. `pick` gathers cards until it answers
 * TryFull; `judge` then empties the try and, when it was right, shortens the target list. `deal`
 * stores nothing: it hands back an arrangement and leaves the round as it was.
 */
#include "games/minigames/rules/MemoryRound.h"

#include <algorithm>

#include "runtime/time/Random.h"

namespace games {

MemoryRound::MemoryRound(int cardCount, runtime::Random& random)
    : cardCount_(std::max(cardCount, 0)), found_(static_cast<std::size_t>(cardCount_), false)
{
    // Rounds down to whole tries: 10 cards give 9 targets, and 2 give none, so that round is done
    // at once. The count never exceeds the cards, so the loop can find enough distinct ones.
    const int count = std::min(TARGETS, cardCount_ / PICKS * PICKS);
    while (static_cast<int>(targets_.size()) < count) {
        const int card = random.between(0, cardCount_ - 1);
        if (std::find(targets_.begin(), targets_.end(), card) == targets_.end()) {
            targets_.push_back(card);
        }
    }
}

int MemoryRound::targetPlace(int card) const
{
    const auto place = std::find(targets_.begin(), targets_.end(), card);
    return place == targets_.end() ? -1 : static_cast<int>(place - targets_.begin());
}

PickResult MemoryRound::pick(int card)
{
    const bool picked = std::find(picks_.begin(), picks_.end(), card) != picks_.end();
    // The range test must come before `found_[card]`, which it keeps within bounds.
    if (card < 0 || card >= cardCount_ || found_[card] || picked || static_cast<int>(picks_.size()) >= PICKS) {
        return PickResult::Refused;
    }
    picks_.push_back(card);
    return static_cast<int>(picks_.size()) == PICKS ? PickResult::TryFull : PickResult::Picked;
}

TryResult MemoryRound::judge()
{
    // `pick` refuses duplicates, so three picks with places below 3 are the panel's three, in
    // whatever order. Without the size test an empty try would pass, as all_of holds for no
    // elements.
    const bool right =
        static_cast<int>(picks_.size()) == PICKS && std::all_of(picks_.begin(), picks_.end(), [&](int card) {
            const int place = targetPlace(card);
            return place >= 0 && place < PICKS;
        });
    picks_.clear();
    if (right) {
        for (int i = 0; i < PICKS; ++i) {
            found_[targets_[i]] = true;
        }
        targets_.erase(targets_.begin(), targets_.begin() + PICKS);
        wrongInARow_ = 0;
        return TryResult::Right;
    }
    if (++wrongInARow_ >= WRONG_BEFORE_REDEAL) {
        wrongInARow_ = 0;
        return TryResult::WrongRedeal;
    }
    return TryResult::Wrong;
}

std::vector<int> MemoryRound::deal(runtime::Random& random) const
{
    std::vector<int> homesLeft(static_cast<std::size_t>(cardCount_));
    for (int i = 0; i < cardCount_; ++i) {
        homesLeft[i] = i;
    }
    std::vector<int> homes;
    for (int card = 0; card < cardCount_; ++card) {
        // Erasing the drawn home keeps two cards from sharing one.
        const auto drawn = homesLeft.begin() + random.between(0, static_cast<int>(homesLeft.size()) - 1);
        homes.push_back(*drawn);
        homesLeft.erase(drawn);
    }
    return homes;
}

FlipState flipState(int faceUp, int faceDown)
{
    // With no cards left both counts are 0, and the answer is Averse.
    if (faceUp == 0) {
        return FlipState::Averse;
    }
    return faceDown == 0 ? FlipState::Reverse : FlipState::Mixed;
}

}  // namespace games
