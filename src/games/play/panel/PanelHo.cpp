/*
 * Holds what a round's panel does whatever its layout: writing the score, charging a hint,
 * forwarding button clicks and drawing entry pictures. A derived panel calls makeScore and
 * makeCooldown while it is being created; the methods that write the score or start the cooldown
 * use those optionals unchecked, so they must come after. The scores themselves live in the game's
 * constants and are read afresh at each write.
 */
#include "games/play/panel/PanelHo.h"

#include "games/core/Game.h"
#include "games/core/TimerTextField.h"
#include "games/play/GameScores.h"
#include "games/play/panel/PanelText.h"
#include "runtime/display/Bitmap.h"

namespace games {

namespace {

constexpr std::uint32_t SILHOUETTE = 0x191900;

}  // namespace

// Keeps a reference to the table, which must outlive the panel, but its own copy of the road.
PanelHo::PanelHo(Game& game, const RoundTable& table, HoType mode, const RoundRoad& road)
    : BaseScene(game, game.layout(table.panelLayout)), table_(table), mode_(mode), road_(road)
{
    setName("panel");
}

PanelHo::~PanelHo() = default;

void PanelHo::makeScore(std::string_view label, const TextSpot& labelSpot, const TextSpot& scoreSpot)
{
    addChild(centredText(game(), label, labelSpot));
    score_.emplace(game(), *this, scoreSpot, scoreText(scoresOf(game().constants).shown(), Digits::AtLeastTwo));
}

void PanelHo::makeCooldown(const CooldownStyle& style)
{
    cooldown_.emplace(game(), graphicAs<runtime::Clip>("hint_UNACTIVE_btn"), graphic("hint_btn"), style);
    cooldown_->showReady();
}

void PanelHo::btnClick(const ButtonClick& click)
{
    if (table_.panelButtonsOn == EventPlace::Own) {
        postData(*this, CustomEvents::BUTTON_CLICKED, click);
    } else {
        postData(game().bus(), CustomEvents::BUTTON_CLICKED, click);
    }
}

runtime::Ref<runtime::Bitmap> PanelHo::entryPicture(const PanelEntry& entry) const
{
    auto picture = runtime::make<runtime::Bitmap>(entry.picture, true);
    picture->setName(entry.name);
    if (mode_ == HoType::SHAPES) {
        picture->setColorTransform(runtime::ColorTransform::tint(SILHOUETTE, 1));
    }
    return picture;
}

void PanelHo::startHintCooldown()
{
    cooldown_->start(game().constants.HINT_DELAY);
    // A level without a countdown has no seconds to lose, so the hint then costs none.
    if (countdown_) {
        countdown_->takeSeconds(hintSeconds(table_.hint, road_.difficulty));
    }
}

void PanelHo::takeHintPoints()
{
    // Points come off a local Scores; keepScores must store it before showScore, which reads the
    // constants again.
    Scores scores = scoresOf(game().constants);
    takePoints(scores, table_.hint.field, table_.hint.points);
    keepScores(game().constants, scores);
    showScore(Digits::AtLeastTwo);
}

void PanelHo::showScore(Digits digits)
{
    score_->write(scoreText(scoresOf(game().constants).shown(), digits));
}

std::string PanelHo::scoreShown() const
{
    return score_->text().text();
}

void PanelHo::animScoreFieldUp()
{
    score_->pulse();
}

void PanelHo::destroy()
{
    if (cooldown_) {
        cooldown_->stop();
    }
    if (score_) {
        score_->stop();
    }
    BaseScene::destroy();
}

}  // namespace games
