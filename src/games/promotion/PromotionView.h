#pragma once
/// What the promotion's views draw with: the game's tweens and fonts, and the promotion they show.

#include <memory>

namespace runtime {
class FontLibrary;
class Tweens;
}  // namespace runtime

namespace games {

class AdVerro;

struct PromotionView {
    AdVerro& adVerro;
    runtime::Tweens& tweens;
    std::shared_ptr<const runtime::FontLibrary> fonts;
};

}  // namespace games
