#pragma once
/// The story map: the fifty levels of the story along one path, each a button that starts its level, showing its
/// number, the stars won on it, and a lock while it is closed. The layout is the story's table: each level's button
/// says what the level is ("ho_4", "math_0", "mem_1", "puz_1"), its number ("sceneNum"), its find mode and items
/// ("hoType", "memoCount") and the dialog before it ("showDialog"). The story controller reads the clicked button
/// and starts the level. The buttons are set up when the map comes onto the stage, from the record as it is then.

#include <cstddef>
#include <vector>

#include "games/core/Button.h"
#include "games/screens/LayoutScreen.h"

namespace games {

class MapaQuest : public LayoutScreen {
public:
    static constexpr std::string_view LAYOUT = "MapaQuest";
    static constexpr std::string_view OPEN = "enter_game_btn";
    static constexpr std::string_view CLOSED = "unactive_btn";
    static constexpr std::string_view STAR = "star";
    static constexpr std::size_t LEVELS = 50;

    /// Made with `runtime::make`.
    explicit MapaQuest(ScreenSet& screens) : LayoutScreen(screens, LAYOUT) {}

    /// The button of level `level`, or null.
    Button* levelButton(std::size_t level) const;

protected:
    void created() override;
    runtime::Ref<Button> prepareMainBtn(const AssetEntry& asset) override;

private:
    void setUpButtons();
    void setUpButton(Button& button, std::size_t level);

    std::vector<runtime::Ref<Button>> levels_;
    bool setUp_ = false;
};

}  // namespace games
