#pragma once

#include <vector>

#include "engine/Rect.h"
#include "engine/Vector2.h"

namespace platform {

// Triangles that fill a simple polygon (either winding), and convex pieces cut to rectangles, for drawing
// filled outlines with a repeated texture.
class PolygonFill {
  public:
    // Indices into points, three a triangle; empty for fewer than three points or a degenerate outline.
    static std::vector<int> Triangulate(const std::vector<engine::Vector2>& points);
    // The part of a convex polygon inside a rectangle, as a convex polygon (empty when they miss).
    static std::vector<engine::Vector2> ClipToRect(std::vector<engine::Vector2> convex, engine::Rect rect);
};

}  // namespace platform
