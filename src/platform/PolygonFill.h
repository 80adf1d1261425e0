#pragma once

#include <vector>

#include "engine/Vector2.h"

namespace platform {

// Triangles that fill a simple polygon (either winding), for drawing filled outlines.
class PolygonFill {
  public:
    // Indices into points, three a triangle; empty for fewer than three points or a degenerate outline.
    static std::vector<int> Triangulate(const std::vector<engine::Vector2>& points);
};

}  // namespace platform
