/*
 * Gives mini-games a function that turns a tutorial's layout name into its pop-up, as long as the
 * game's module holds that layout.
 */
#include "games/flow/MiniGameTutorials.h"

#include <string>

#include "games/core/Game.h"
#include "games/screens/ScreenSet.h"
#include "games/screens/TutorialPopup.h"
#include "runtime/modules/ModuleFile.h"

namespace games {
namespace {

/// The tutorials that mini-games ask for by name.
constexpr Tutorial MINI_GAME_TUTORIALS[] = {Tutorial::PUZZLE, Tutorial::MATH, Tutorial::MEMO_CARD};

}  // namespace

TutorialMaker miniGameTutorials(ScreenSet* screens)
{
    if (!screens) {
        return {};
    }
    // Captures the raw pointer, so the screen set must outlive the maker.
    return [screens](std::string_view name) -> runtime::Ref<runtime::DisplayObject> {
        for (const Tutorial tutorial : MINI_GAME_TUTORIALS) {
            const std::string_view layout = TutorialPopup::layoutOf(tutorial);
            const std::string path = std::string(ScreenSet::LAYOUTS) + std::string(layout) + ".xml";
            // Both must hold: a listed tutorial whose layout file this game lacks gives null, just
            // like an unknown name.
            if (layout == name && screens->game().module().contains(path)) {
                return runtime::make<TutorialPopup>(*screens, tutorial);
            }
        }
        return nullptr;
    };
}

}  // namespace games
