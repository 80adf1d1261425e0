#pragma once

#include <vector>

#include "engine/Image.h"
#include "engine/Vector2.h"

namespace platform {

// The part of an image's rectangle that shows, as a polygon in fractions of the rectangle (0..1, origin
// bottom left): the whole rectangle for simple images, the grown part for filled ones. The polygon is
// a fan around its first point; it is empty when nothing shows.
class ImageFill {
  public:
    static std::vector<engine::Vector2> Shown(const engine::Image& image);
    // The radial fill: a wedge around hub from startDegrees, sweeping sweepDegrees (negative clockwise),
    // cut to the unit square.
    static std::vector<engine::Vector2> Wedge(engine::Vector2 hub, float startDegrees, float sweepDegrees);
};

}  // namespace platform
