#pragma once
/// What both kinds of panel share: the score with its pulse, the hint button's cooldown, the level's countdown
/// when it has one, where the panel's button clicks are reported, and the picture an entry shows.

#include <optional>
#include <string>
#include <string_view>

#include "games/core/BaseScene.h"
#include "games/core/HoType.h"
#include "games/play/RoundRoad.h"
#include "games/play/RoundTable.h"
#include "games/play/panel/HintCooldown.h"
#include "games/play/panel/ItemPanel.h"
#include "games/play/panel/ScorePulse.h"

namespace runtime {
class Bitmap;
}  // namespace runtime

namespace games {

class TimerTextField;

class PanelHo : public BaseScene, public ItemPanel {
public:
    ~PanelHo() override;

    runtime::DisplayObject& view() override { return *this; }
    void showScore(Digits digits) override;
    std::string scoreShown() const override;
    void animScoreFieldUp() override;
    TimerTextField* timerTextField() const override { return countdown_.get(); }
    void destroy() override;

    const HintCooldown& cooldown() const { return *cooldown_; }

protected:
    PanelHo(Game& game, const RoundTable& table, HoType mode, const RoundRoad& road);

    void btnClick(const ButtonClick& click) override;

    /// The score's label with `label` in it, and the score beneath, as the game stands.
    void makeScore(std::string_view label, const TextSpot& labelSpot, const TextSpot& scoreSpot);
    /// The hint button's cooldown, shown ready.
    void makeCooldown(const CooldownStyle& style);
    /// The cooldown starts and the hint's seconds come off the countdown.
    void startHintCooldown();
    /// The hint's points come off the score, which is written again.
    void takeHintPoints();
    /// The entry's picture, named after it and flat in a silhouette round.
    runtime::Ref<runtime::Bitmap> entryPicture(const PanelEntry& entry) const;

    const RoundTable& table_;
    HoType mode_;
    RoundRoad road_;
    runtime::Ref<TimerTextField> countdown_;
    std::optional<ScorePulse> score_;
    std::optional<HintCooldown> cooldown_;
};

}  // namespace games
