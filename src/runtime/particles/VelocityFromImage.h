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
    VelocityFromImage(const Image& image, Point offset);
    /// The picture's own pixels, whatever its density.
    VelocityFromImage(const Picture& picture, Point offset) : VelocityFromImage(picture.image(), offset) {}
    void initialize(Emitter& emitter, Particle& particle) override;

private:
    std::vector<Point> pixels_;
};

}  // namespace runtime
