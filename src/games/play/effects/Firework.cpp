/*
 * Joins a particle emitter to a pixel renderer and shows the renderer's picture through one bitmap
 * child. Initializers give each particle its colour, life, place and speed, and the actions then
 * change it as it ages. When the emitter runs empty, a zero-delay timer calls the teardown, which
 * leaving the stage also calls directly.
 */
#include "games/play/effects/Firework.h"

#include "runtime/particles/Accelerate.h"
#include "runtime/particles/Age.h"
#include "runtime/particles/ColorBetween.h"
#include "runtime/particles/Fade.h"
#include "runtime/particles/Lifetime.h"
#include "runtime/particles/LinearDrag.h"
#include "runtime/particles/Move.h"
#include "runtime/particles/OneShotCounter.h"
#include "runtime/particles/PositionInDisc.h"
#include "runtime/particles/VelocityFromImage.h"

namespace games {

namespace {

constexpr int PARTICLES = 4000;
constexpr std::uint32_t DARKEST = 0x095297;
constexpr std::uint32_t LIGHTEST = 0xFFFFFF;
constexpr double LIFE_SECONDS = 5;
constexpr double START_RADIUS = 10;
constexpr runtime::Point SHAPE_OFFSET{-132, -300};
constexpr double DRAG = 0.5;
constexpr double FALL = 70;
constexpr int CANVAS_WIDTH = 550;
constexpr int CANVAS_HEIGHT = 300;
// The y of 300 equals CANVAS_HEIGHT, so the particles start at the canvas's bottom edge and have
// its full height to rise into.
constexpr runtime::Point EMITTER_AT{250, 300};
constexpr double TRAIL_BLUR = 2;
// The share of opacity kept at each pass of the filter: after 17 passes about half is left, since
// 0.96 to the 17th is 0.5.
constexpr double TRAIL_KEEP = 0.96;

}  // namespace

Firework::Firework(runtime::Scheduler& scheduler, runtime::Timers& timers, runtime::Random& random,
                   const runtime::Picture& shape)
    : timers_(timers), emitter_(runtime::make<runtime::Emitter>(scheduler, random)),
      renderer_(std::make_unique<runtime::PixelRenderer>(scheduler, CANVAS_WIDTH, CANVAS_HEIGHT))
{
    emitter_->setCounter(std::make_unique<runtime::OneShotCounter>(PARTICLES));
    emitter_->addInitializer(std::make_unique<runtime::ColorBetween>(DARKEST, LIGHTEST));
    emitter_->addInitializer(std::make_unique<runtime::Lifetime>(LIFE_SECONDS));
    emitter_->addInitializer(std::make_unique<runtime::PositionInDisc>(START_RADIUS));
    emitter_->addInitializer(std::make_unique<runtime::VelocityFromImage>(shape, SHAPE_OFFSET));
    // quadIn starts slowly: halfway through the 5 seconds it has reached only 0.25, so most of the
    // ageing falls in the second half.
    emitter_->addAction(std::make_unique<runtime::Age>(runtime::Ease::quadIn));
    emitter_->addAction(std::make_unique<runtime::Fade>());
    emitter_->addAction(std::make_unique<runtime::Move>());
    emitter_->addAction(std::make_unique<runtime::LinearDrag>(DRAG));
    emitter_->addAction(std::make_unique<runtime::Accelerate>(0, FALL));
    emitter_->setPosition(EMITTER_AT.x, EMITTER_AT.y);
    renderer_->addFilter(runtime::BlurFilter{TRAIL_BLUR, TRAIL_BLUR, 1});
    renderer_->addFilter(runtime::AlphaMultiply{TRAIL_KEEP});
    renderer_->addEmitter(emitter_);
    setMouseChildren(false);
}

Firework::~Firework() = default;

void Firework::created()
{
    // The canvas has one pixel to a stage unit.
    canvas_ = runtime::make<runtime::Bitmap>(renderer_->picture(), true);
    addChild(canvas_);
    // The renderer is still drawing when the emitter reports it is empty, so the teardown waits for the next
    // frame.
    emitter_->listen(runtime::EmitterEvents::EMITTER_EMPTY, this,
                     [this] { ending_ = timers_.after(0, [this] { finish(); }); });
    on(runtime::DisplayEvents::REMOVED_FROM_STAGE, this, &Firework::finish);
    emitter_->start();
}

void Firework::finish()
{
    // An empty emitter_ marks the teardown as done. The removeFromParent below can raise the stage
    // event that leads back here, and a pending timer may still fire after the firework has left
    // the stage.
    if (!emitter_) {
        return;
    }
    emitter_->stop();
    emitter_->killAllParticles();
    // The renderer needs the emitter to remove it, so this comes before emitter_.reset(). Likewise
    // the bitmap showing the renderer's picture is dropped before the renderer itself.
    renderer_->removeEmitter(*emitter_);
    emitter_.reset();
    removeChildren();
    canvas_.reset();
    renderer_.reset();
    removeFromParent();
}

}  // namespace games
