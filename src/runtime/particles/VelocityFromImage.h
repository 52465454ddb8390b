#pragma once
/// Gives each particle the velocity of a random pixel of a picture that is not transparent: the pixel's
/// position plus an offset, in units per second. Particles released together thus spread out in the shape of
/// the picture.

#include <vector>

#include "runtime/display/Picture.h"
#include "runtime/particles/ParticleInitializer.h"
#include "runtime/render/Geometry.h"
#include "runtime/render/Image.h"

namespace runtime {

class VelocityFromImage : public ParticleInitializer {
public:
    /// The image read in units of `step` by `step` pixels.
    VelocityFromImage(const Image& image, Point offset, int step = 1);
    /// The picture in stage units: a picture drawn at twice the stage gives one velocity per stage unit, so the
    /// shape and its offset mean the same whatever the art's density.
    VelocityFromImage(const Picture& picture, Point offset);
    void initialize(Emitter& emitter, Particle& particle) override;

private:
    std::vector<Point> pixels_;
};

}  // namespace runtime
