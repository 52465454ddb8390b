#pragma once
/// The memory game: a board of face-down cards and the panel of targets beneath it. Once on the stage it deals the
/// cards to random homes, shows them face up for a while and turns them down. The player picks three cards; when
/// they are the panel's three targets, in any order, they leave the board and the next three are shown; otherwise
/// they turn down again, and the second wrong try in a row gathers the cards and deals them anew. Every board deals
/// twelve targets. The clock stops at the last right try; the level ends 2 s later, once.
///
/// A board is data: an asset list of decorations ("bd", "g") and cards ("m": the card's picture, its start place,
/// its scale, and the rotation of the home of its position). The list's root may name a tutorial page
/// (`tutorial`) shown over the board every time it is built.

#include <memory>
#include <optional>
#include <vector>

#include "games/core/Constants.h"
#include "games/core/IScene.h"
#include "games/minigames/BaseMiniGame.h"
#include "games/minigames/CardDealer.h"
#include "games/minigames/CardFlipper.h"
#include "games/minigames/MemoryPanel.h"
#include "games/minigames/rules/MemoryRound.h"
#include "games/minigames/rules/Outcome.h"

namespace games {

class MemoryCard;

class MemoryGame : public BaseMiniGame {
public:
    static constexpr double SHOW_SECONDS = Constants::REVERSE_TIME;
    static constexpr double AFTER_TRY_SECONDS = 1;
    static constexpr double FINISH_SECONDS = 2;
    static constexpr double GATHER_SECONDS = 1.2;
    /// Stars by the share of the countdown left: three from this share, two from the next.
    static constexpr double THREE_STARS = 0.61;
    static constexpr double TWO_STARS = 0.35;

    /// A board of `board` whose panel `panels` makes (`roundPanels` makes the round's own).
    MemoryGame(MiniGameSetup setup, AssetList board, MemoryPanelMaker panels);
    ~MemoryGame() override;

    const MemoryRound& round() const { return *round_; }
    const std::vector<runtime::Ref<MemoryCard>>& cards() const { return cards_; }
    Outcome outcome() const { return outcome_.value(); }

    void checkStarsInButton(std::uint32_t scene) override;
    void destroy() override;

protected:
    void created() override;
    runtime::Ref<runtime::DisplayObject> unknownType(const AssetEntry& asset, bool symbolFound) override;
    void graphicsAdded() override;

private:
    void start();
    void deal();
    void reveal();
    void armAll();
    void disarmAll();
    void picked(MemoryCard& card);
    void judge();
    void redeal();
    void won();
    void finish();
    void panelButton(std::string_view button);
    void timeRanOut();
    std::vector<runtime::Ref<MemoryCard>> liveCards() const;
    int secondsLeft() const;

    MemoryPanelMaker panels_;
    std::optional<MemoryRound> round_;
    CardFlipper flipper_;
    CardDealer dealer_;
    OutcomeLatch outcome_;
    std::vector<runtime::Ref<MemoryCard>> cards_;
    std::vector<double> rotations_;
    std::unique_ptr<MemoryPanel> panel_;
    runtime::Ref<runtime::DisplayObject> tutorial_;
    int secondsAtWin_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool destroyed_ = false;
};

}  // namespace games
