#include "runtime/particles/VelocityFromImage.h"

#include "runtime/particles/Emitter.h"

namespace runtime {

VelocityFromImage::VelocityFromImage(const Image& image, Point offset)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y).a != 0) {
                pixels_.push_back(Point{x + offset.x, y + offset.y});
            }
        }
    }
}

void VelocityFromImage::initialize(Emitter& emitter, Particle& particle)
{
    if (pixels_.empty()) {
        return;
    }
    const int last = static_cast<int>(pixels_.size()) - 1;
    const Point velocity = pixels_[static_cast<std::size_t>(emitter.random().between(0, last))];
    particle.vx = velocity.x;
    particle.vy = velocity.y;
}

}  // namespace runtime
