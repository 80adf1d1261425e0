#pragma once

#include <optional>
#include <vector>

#include "engine/Vector2.h"

namespace engine {

/// Plane geometry over closed paths (each path a ring of points; a path of fewer than three points
/// encloses nothing). Several paths combine by the even-odd rule, so a path inside another is a hole.
struct Polygon2D {
    using Path = std::vector<Vector2>;

    struct RayHit {
        float distance = 0.0f;
        Vector2 point;
        Vector2 normal;
    };

    /// Edges count as inside.
    [[nodiscard]] static bool Contains(const std::vector<Path>& paths, Vector2 p);
    /// The nearest point on any edge; the point itself when no path has an edge.
    [[nodiscard]] static Vector2 ClosestOnEdges(const std::vector<Path>& paths, Vector2 p);
    /// First crossing of an edge along a unit direction within maxDistance.
    [[nodiscard]] static std::optional<RayHit> Raycast(const std::vector<Path>& paths, Vector2 origin,
                                                       Vector2 direction, float maxDistance);
    static Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p);
};

}  // namespace engine
