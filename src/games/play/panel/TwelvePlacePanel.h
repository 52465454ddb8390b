#pragma once
/// The panel with a place for every chosen item, in a row of which three show at a time: a found item flies to
/// its place, the place goes and those behind it slide up, the next fading in. It shows the score, a strip that
/// shortens with the countdown of a timed level, the hint button with its cooldown, a menu button, and a map or
/// a skip button. It applies a hint's penalties and runs the level's clock when the level is timed.
///
/// Its buttons report "button_clicked" on the panel itself, where the round hears them.

#include <vector>

#include "games/play/panel/PanelHo.h"

namespace games {

class Text;

class TwelvePlacePanel : public PanelHo {
public:
    static constexpr double FIRST_PLACE_X = 231;
    static constexpr double PLACE_STEP = 196;
    static constexpr double WORD_Y = 540;
    static constexpr double PICTURE_Y = 565;
    static constexpr int SHOWN = 3;

    TwelvePlacePanel(Game& game, const RoundTable& table, HoType mode, const RoundRoad& road);
    ~TwelvePlacePanel() override;

    void fill(std::vector<PanelEntry> entries) override;
    void setPanelItemOff(int index) override;
    void setMemoryPanelItemOff() override {}
    void disableHint() override;
    runtime::Point placePos(int index) const override;
    void updateMultiItemText(int index, std::string_view text) override;
    void setSkiipVis(bool visible) override;
    void destroy() override;

    int placesLeft() const { return static_cast<int>(places_.size()); }

protected:
    void created() override;

private:
    void makePlaces();
    void makeTime();
    void onTick();
    double placeY() const;

    const TwelvePlaceStyle& style_;
    std::vector<runtime::Ref<runtime::DisplayObject>> places_;
    runtime::DisplayObject* strip_ = nullptr;
    double stripRate_ = 0;
    bool runsClock_ = false;
};

}  // namespace games
