/*
 * Moves the opt-in between its screens by switching the visibility of named parts in a display
 * tree made elsewhere. Construction binds the four buttons found at that time and shows nothing;
 * the owner calls `show` for the first screen, and clicks then call it for the others. The tree is
 * held weakly, so moves after it has gone change no parts.
 */
#include "host/ads/OptInScreens.h"

#include "runtime/display/Container.h"
#include "runtime/input/MouseEvent.h"

namespace host {

namespace {

struct ScreenParts {
    std::array<std::string_view, 2> shown;
    std::array<std::string_view, 3> hidden;
};

/// What each screen makes visible and invisible of the parts the manager binds; the title and the brand's logo
/// stay as they are.
constexpr std::array<ScreenParts, 3> SCREENS = {{
    {{}, {"rewardText", "btn_claimReward", "btn_cancel"}},
    {{"rewardText", "btn_claimReward"}, {"btn_cancel"}},
    {{"btn_cancel"}, {"rewardText", "btn_claimReward"}},
}};

void setVisible(runtime::DisplayObject& root, std::string_view name, bool visible)
{
    // Rows of the table that name fewer parts than the array holds are filled up with empty names,
    // which must not be searched for.
    if (name.empty()) {
        return;
    }
    if (auto* part = findNamed(root, name)) {
        part->setVisible(visible);
    }
}

}  // namespace

runtime::DisplayObject* findNamed(runtime::DisplayObject& root, std::string_view name)
{
    auto* container = dynamic_cast<runtime::Container*>(&root);
    if (!container) {
        return nullptr;
    }
    for (int index = 0; index < container->numChildren(); ++index) {
        auto* child = container->childAt(index);
        // A child is compared before its own children, and its whole subtree before the next
        // sibling. The root's own name is not compared, and where names repeat the first one met
        // wins.
        if (child->name() == name) {
            return child;
        }
        if (auto* found = findNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

OptInScreens::OptInScreens(runtime::DisplayObject& root) : root_(root.self<runtime::DisplayObject>())
{
    bindMove(SURE_BUTTON, Screen::Claim);
    bindMove(NO_THANKS_BUTTON, Screen::Decline);
    bindMove(NO_THANKS_BUTTON_2, Screen::Decline);
    bindMove(WAIT_BUTTON, Screen::Claim);
}

void OptInScreens::bindMove(std::string_view button, Screen to)
{
    auto root = root_.lock();
    auto* found = root ? findNamed(*root, button) : nullptr;
    // A button missing from the art is left unbound without an error, so the other moves still
    // work.
    if (!found) {
        return;
    }
    found->listen<runtime::MouseEvent>(runtime::MouseEvents::CLICK, root.get(), [this, to](runtime::MouseEvent& event) {
        // The click ends at the button and does not reach handlers on the containers above it. The
        // handler holds `this`, so the screens object must not go away or move while clicks can
        // still arrive.
        event.stopPropagation();
        show(to);
    });
}

void OptInScreens::show(Screen screen)
{
    current_ = screen;
    auto root = root_.lock();
    if (!root) {
        return;
    }
    // The enum starts at 1 and the tables at 0: `Claim` is 2, so index 1 shows "claimScreen" and
    // hides the other two.
    const auto index = static_cast<std::size_t>(screen) - 1;
    for (std::size_t art = 0; art < SCREEN_ART.size(); ++art) {
        setVisible(*root, SCREEN_ART[art], art == index);
    }
    for (const auto name : SCREENS[index].shown) {
        setVisible(*root, name, true);
    }
    for (const auto name : SCREENS[index].hidden) {
        setVisible(*root, name, false);
    }
}

}  // namespace host
