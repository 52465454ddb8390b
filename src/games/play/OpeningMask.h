#pragma once
/// The mask of a torch room's curtain: its picture is opaque all round an opening, and the curtain is drawn, and
/// takes taps, only where the mask is opaque. So a tap in the opening reaches the room under the curtain, and one
/// on the dark does not. Where the opening lies is read from the picture's pixels once, when it is first drawn or
/// hit: building the room need not wait for them to decode, and drawing decodes them anyway.

#include <cstdint>
#include <vector>

#include "runtime/display/Bitmap.h"

namespace games {

class OpeningMask : public runtime::Bitmap {
public:
    /// A pixel at or below this opacity belongs to the opening.
    static constexpr std::uint8_t SEE_THROUGH = 8;

    explicit OpeningMask(const runtime::Ref<runtime::Picture>& picture);

protected:
    bool hitsContent(runtime::Point local) const override;
    void drawContent(runtime::RenderContext& context) const override;

private:
    void findOpening() const;

    mutable bool found_ = false;
    /// The opening's bounds in the picture's pixels, and which of them let the room through.
    mutable runtime::PixelRect opening_;
    mutable std::vector<bool> clear_;
};

}  // namespace games
