#pragma once
/// What the memory game needs of the hidden-object panel that shows its targets at the bottom of the screen: it
/// shows the first three targets still to find, takes off the one in a slot when it is found (scoring it as
/// panels do) and shows the next, may run the level's countdown, and reports its own buttons by name.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace games {

class MemoryPanel {
public:
    virtual ~MemoryPanel() = default;

    /// The target in `slot` (0 to 2) was found.
    virtual void takeOff(int slot) = 0;
    /// The seconds left on its countdown, as a level that ends now keeps them, when it runs one.
    virtual std::optional<int> secondsLeft() const = 0;
    /// Takes the panel off the screen and stops its countdown.
    virtual void destroy() = 0;
};

/// Makes a board's panel: its targets' pictures in order, and where its buttons ("skip_btn", "menu_btn") go.
using MemoryPanelMaker = std::function<std::unique_ptr<MemoryPanel>(
    const std::vector<std::string>& targets, std::function<void(std::string_view button)> onButton)>;

}  // namespace games
