/*
 * Reads the image once, on construction, into a list of velocities, from which `initialize` then
 * picks one per particle. The image itself is not needed afterwards.
 */
#include "runtime/particles/VelocityFromImage.h"

#include <algorithm>
#include <cmath>

#include "runtime/particles/Emitter.h"

namespace runtime {

VelocityFromImage::VelocityFromImage(const Image& image, Point offset, int step)
{
    // A step of 0 would keep `row * step` at 0 and the loops below would never end.
    step = std::max(step, 1);
    // A unit counts when any of its pixels shows, as it would in the picture drawn at one pixel a unit.
    const auto shows = [&](int left, int top) {
        for (int y = top; y < std::min(top + step, image.height()); ++y) {
            for (int x = left; x < std::min(left + step, image.width()); ++x) {
                if (image.at(x, y).a != 0) {
                    return true;
                }
            }
        }
        return false;
    };
    for (int row = 0; row * step < image.height(); ++row) {
        for (int column = 0; column * step < image.width(); ++column) {
            if (shows(column * step, row * step)) {
                // With an offset of -10, column 3 becomes a velocity of -7 units per second.
                pixels_.push_back(Point{column + offset.x, row + offset.y});
            }
        }
    }
}

VelocityFromImage::VelocityFromImage(const Picture& picture, Point offset)
    : VelocityFromImage(picture.image(), offset, static_cast<int>(std::lround(picture.density())))
{
}

void VelocityFromImage::initialize(Emitter& emitter, Particle& particle)
{
    // An image with nothing showing leaves the particle's velocity as it was; `last` would be -1
    // here.
    if (pixels_.empty()) {
        return;
    }
    const int last = static_cast<int>(pixels_.size()) - 1;
    const Point velocity = pixels_[static_cast<std::size_t>(emitter.random().between(0, last))];
    particle.vx = velocity.x;
    particle.vy = velocity.y;
}

}  // namespace runtime
