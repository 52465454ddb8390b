/*
 * Keeps one canvas from frame to frame and draws particles over what the filters leave of it.
 * `renderFrame` steps the emitters, filters the canvas, sets the pixels and hands the result to
 * the picture. `blank_` remembers whether anything still shows, which `busy` needs once the
 * particles are gone.
 */
#include "runtime/particles/PixelRenderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/PixelMath.h"

namespace runtime {

namespace {
constexpr double FULL_CHANNEL = 255;
// Particles move in stage units and are drawn one pixel to a unit.
constexpr double CANVAS_DENSITY = 1;
}  // namespace

// Members are built in their declared order: `canvas_` before the `picture_` made from it, and
// `hook_` last, when all that a frame uses exists.
PixelRenderer::PixelRenderer(Scheduler& scheduler, int width, int height)
    : canvas_(width, height), picture_(std::make_shared<Picture>(canvas_, CANVAS_DENSITY)),
      hook_(scheduler.addFrameHook([this](const FrameTime& frame) {
          renderFrame(frame);
          return busy();
      }))
{
}

void PixelRenderer::addEmitter(const Ref<Emitter>& emitter)
{
    emitters_.push_back(emitter);
}

void PixelRenderer::removeEmitter(const Emitter& emitter)
{
    // Entries whose emitter has already gone are dropped on the way.
    std::erase_if(emitters_, [&](const auto& weak) {
        const auto held = weak.lock();
        return !held || held.get() == &emitter;
    });
}

bool PixelRenderer::busy() const
{
    if (!blank_) {
        return true;
    }
    return std::any_of(emitters_.begin(), emitters_.end(), [](const auto& weak) {
        const auto emitter = weak.lock();
        return emitter && !emitter->particles().empty();
    });
}

void PixelRenderer::renderFrame(const FrameTime& frame)
{
    // Holds the emitters for the whole frame: a listener called during a step may free one or
    // change `emitters_`.
    std::vector<Ref<Emitter>> live;
    for (const auto& weak : emitters_) {
        if (auto emitter = weak.lock()) {
            live.push_back(std::move(emitter));
        }
    }
    for (const auto& emitter : live) {
        emitter->advanceTo(frame);
    }
    // Asked only after the steps, which may have released the first particles.
    if (!busy()) {
        return;
    }
    filters_.apply(canvas_);
    for (const auto& emitter : live) {
        for (const auto& particle : emitter->particles()) {
            const auto px = static_cast<int>(std::lround(particle.x));
            const auto py = static_cast<int>(std::lround(particle.y));
            if (px < 0 || py < 0 || px >= canvas_.width() || py >= canvas_.height()) {
                continue;
            }
            // Clamped first, as a value beyond 255 would wrap in the byte; an alpha of 0.5 gives
            // 128.
            const auto alpha =
                static_cast<std::uint8_t>(std::lround(std::clamp(particle.alpha, 0.0, 1.0) * FULL_CHANNEL));
            const Rgba straight{static_cast<std::uint8_t>((particle.color >> 16) & 0xFF),
                                static_cast<std::uint8_t>((particle.color >> 8) & 0xFF),
                                static_cast<std::uint8_t>(particle.color & 0xFF), alpha};
            // Replaces the pixel without blending, so where particles meet the last one drawn
            // wins.
            canvas_.at(px, py) = premultiplied(straight);
        }
    }
    blank_ = std::all_of(canvas_.pixels().begin(), canvas_.pixels().end(), [](const Rgba& p) { return p.a == 0; });
    picture_->replace(canvas_);
}

}  // namespace runtime
