#pragma once
/// The memory game as plain rules: a board of cards of which twelve are drawn as targets. The panel shows the first
/// three targets still to find; a try is three picks of different cards, right when they are exactly those three.
/// A right try takes them off; the second wrong try in a row calls for the cards to be dealt anew.

#include <vector>

namespace runtime {
class Random;
}  // namespace runtime

namespace games {

enum class PickResult {
    /// The card is not one that can be picked now: found, picked already in this try, or the try is full.
    Refused,
    Picked,
    /// The third pick of the try: judge it.
    TryFull,
};

enum class TryResult { Right, Wrong, WrongRedeal };

class MemoryRound {
public:
    /// Picks in one try, and the targets the panel shows at a time.
    static constexpr int PICKS = 3;
    /// Every board deals this many targets, whatever the round before it left.
    static constexpr int TARGETS = 12;
    /// Wrong tries in a row that call for a new deal.
    static constexpr int WRONG_BEFORE_REDEAL = 2;

    /// Draws the targets among `cardCount` cards, distinct, in draw order. A board with fewer cards than targets
    /// deals as many whole tries as its cards allow.
    MemoryRound(int cardCount, runtime::Random& random);

    int cardCount() const { return cardCount_; }
    /// The targets not yet found, in draw order; the first three are the panel's.
    const std::vector<int>& targets() const { return targets_; }
    /// The card's place among the targets still to find, or -1.
    int targetPlace(int card) const;
    bool found(int card) const { return found_[card]; }
    bool done() const { return targets_.empty(); }

    const std::vector<int>& picks() const { return picks_; }
    PickResult pick(int card);
    /// Judges the full try and starts the next one.
    TryResult judge();
    int wrongInARow() const { return wrongInARow_; }

    /// A home for every card, found ones included: each card in order draws uniformly among the homes left.
    std::vector<int> deal(runtime::Random& random) const;

private:
    int cardCount_;
    std::vector<int> targets_;
    std::vector<bool> found_;
    std::vector<int> picks_;
    int wrongInARow_ = 0;
};

/// The face cards show after a flip, counted over the cards that still exist.
enum class FlipState { Averse, Reverse, Mixed };

/// "averse" when no card is face up, "reverse" when none is face down, else "mixed".
FlipState flipState(int faceUp, int faceDown);

}  // namespace games
