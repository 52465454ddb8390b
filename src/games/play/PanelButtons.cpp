/*
 * Keeps at most one click listener, on a source held weakly, so stop() can be repeated and works
 * after the source has gone.
 */
#include "games/play/PanelButtons.h"

namespace games {

void PanelButtons::listen(runtime::Object& source)
{
    if (key_) {
        return;
    }
    source_ = source.weak_from_this();
    key_ = source.listen(CustomEvents::BUTTON_CLICKED, &owner_, [this](runtime::Event& event) {
        if (const ButtonClick* click = payloadOf<ButtonClick>(event)) {
            handler_(*click);
        }
    });
}

void PanelButtons::stop()
{
    if (!key_) {
        return;
    }
    if (auto source = source_.lock()) {
        source->off(CustomEvents::BUTTON_CLICKED, *key_);
    }
    // Cleared in either case, so that listen() can subscribe again.
    key_.reset();
}

}  // namespace games
