/*
 * Starts the splash clip once the base class has added the layout's graphics, because the clip is
 * looked up among them.
 */
#include "games/screens/Splash.h"

#include "runtime/display/Clip.h"

namespace games {

void Splash::graphicsAdded()
{
    LayoutScreen::graphicsAdded();
    if (auto* clip = graphicAs<runtime::Clip>(CLIP)) {
        clip->play();
    }
}

}  // namespace games
