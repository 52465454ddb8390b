#pragma once
/// What a round and its items ask of the panel at the foot of the screen, whichever kind the game shows: the
/// entries of the find list, a found entry taken out, the hint's cooldown and penalties, the score, the
/// countdown, and where a found item flies to.

#include <string>
#include <string_view>
#include <vector>

#include "games/play/rules/Scores.h"
#include "runtime/display/Picture.h"

namespace runtime {
class DisplayObject;
}  // namespace runtime

namespace games {

class TimerTextField;

/// One entry of the find list as the panel shows it: a word, or a picture (in silhouette rounds shown flat).
struct PanelEntry {
    std::string word;
    runtime::Ref<runtime::Picture> picture;
    /// What the shown picture is called, where the entry stands for a named picture (a memory card's).
    std::string name = {};
};

class ItemPanel {
public:
    virtual ~ItemPanel() = default;

    virtual runtime::DisplayObject& view() = 0;
    /// The entries in the order chosen: the first three live, the others waiting.
    virtual void fill(std::vector<PanelEntry> entries) = 0;
    /// The entry of panel index `index` has been found and its take has ended.
    virtual void setPanelItemOff(int index) = 0;
    /// An item of a memory round has been found.
    virtual void setMemoryPanelItemOff() = 0;
    /// The hint has been used: the cooldown starts and the hint's penalties are taken.
    virtual void disableHint() = 0;
    /// Writes the game's score as it stands.
    virtual void showScore(Digits digits) = 0;
    /// The score as the panel writes it now.
    virtual std::string scoreShown() const = 0;
    /// Pulses the score once; a score label ends with it.
    virtual void animScoreFieldUp() = 0;
    /// The level's countdown, or null when the level has none.
    virtual TimerTextField* timerTextField() const = 0;
    /// Where the entry of panel index `index` is shown, on screen: where a found item flies to.
    virtual runtime::Point placePos(int index) const = 0;
    /// Writes `text` over the entry of panel index `index`, where the panel shows words.
    virtual void updateMultiItemText(int index, std::string_view text) = 0;
    /// Shows or hides the skip button, where the panel has one.
    virtual void setSkiipVis(bool visible) = 0;
    virtual void destroy() = 0;
};

}  // namespace games
