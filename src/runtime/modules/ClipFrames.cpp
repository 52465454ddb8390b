#include "runtime/modules/ClipFrames.h"

#include <memory>
#include <optional>

#include "runtime/modules/SymbolPlacement.h"

namespace runtime {

namespace {

/// Makes a part once for all the frames of one hold: the display's clip keeps only named children from frame to
/// frame, and an unnamed one must not be made afresh (and restarted) on every frame that it merely holds.
std::function<Ref<DisplayObject>()> heldAcrossItsFrames(std::function<Ref<DisplayObject>()> make)
{
    auto made = std::make_shared<Weak<DisplayObject>>();
    return [make = std::move(make), made] {
        // Still in its clip: code that took it elsewhere keeps it, and the clip gets a new one.
        if (auto existing = made->lock(); existing && dynamic_cast<const Clip*>(existing->parent())) {
            return existing;
        }
        auto object = make ? make() : nullptr;
        *made = object;
        return object;
    };
}

const Placement* placementNamed(const ClipFrame& frame, const std::string& name)
{
    for (const SymbolPart& part : frame.parts) {
        const auto* placement = std::get_if<Placement>(&part);
        if (placement && placement->name == name) {
            return placement;
        }
    }
    return nullptr;
}

FramePlacement frameChild(const SymbolPart& part, const ClipPart& made, const Placement* placementNow)
{
    FramePlacement child;
    child.make = made.make;
    if (placementNow) {
        child.name = placementNow->name;
        child.matrix = placementMatrix(*placementNow, made.origin);
        child.color.alphaMultiplier = placementNow->alpha;
    } else if (const auto* text = std::get_if<TextShape>(&part)) {
        child.name = text->name;
        child.matrix = Matrix::translation(text->x, text->y);
    }
    return child;
}

}  // namespace

std::vector<FrameDescription> clipFrames(const ClipSymbol& clip,
                                         const std::function<ClipPart(const SymbolPart& part)>& makePart)
{
    std::vector<FrameDescription> frames;
    for (std::size_t key = 0; key < clip.frames.size(); ++key) {
        const ClipFrame& frame = clip.frames[key];
        const ClipFrame* next = key + 1 < clip.frames.size() ? &clip.frames[key + 1] : nullptr;
        std::vector<ClipPart> parts;
        for (const SymbolPart& part : frame.parts) {
            ClipPart made = makePart(part);
            const auto* placement = std::get_if<Placement>(&part);
            if (!placement || placement->name.empty()) {
                made.make = heldAcrossItsFrames(std::move(made.make));
            }
            parts.push_back(std::move(made));
        }
        for (int held = 0; held < frame.hold; ++held) {
            FrameDescription description;
            description.label = held == 0 ? frame.label : std::string();
            const double share = static_cast<double>(held) / frame.hold;
            for (std::size_t index = 0; index < frame.parts.size(); ++index) {
                const SymbolPart& part = frame.parts[index];
                const auto* placement = std::get_if<Placement>(&part);
                // A placement that the next frame tweens to moves along during this frame's hold.
                const Placement* target = nullptr;
                if (placement && !placement->name.empty() && next) {
                    target = placementNamed(*next, placement->name);
                    target = target && target->tween ? target : nullptr;
                }
                std::optional<Placement> now;
                if (placement) {
                    now = target ? interpolate(*placement, *target, share) : *placement;
                }
                description.children.push_back(frameChild(part, parts[index], now ? &*now : nullptr));
            }
            frames.push_back(std::move(description));
        }
    }
    return frames;
}

}  // namespace runtime
