/*
 * Splits outlines into triangles by ear clipping and cuts convex polygons to rectangles one side
 * at a time. Both rest on the sign of simple distances or cross products, with points on a
 * boundary counted as inside. The two are independent: a caller can triangulate first and then
 * clip each triangle.
 */
#include "platform/PolygonFill.h"

#include <algorithm>
#include <numeric>

namespace platform {

using engine::Vector2;

namespace {

// Twice the signed area of triangle o, a, b: positive when it turns counter-clockwise, zero when
// the points lie on one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a, b, c counter-clockwise; for the other winding the signs would be reversed.
bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

std::vector<int> PolygonFill::Triangulate(const std::vector<Vector2>& points) {
    const int count = static_cast<int>(points.size());
    if (count < 3)
        return {};
    float area = 0.0f;
    // Sums the triangles between the origin and each side, giving twice the signed area. For (0,
    // 0), (1, 0), (0, 1) that is 0 + 1 + 0 = 1, so counter-clockwise.
    for (int i = 0; i < count; ++i)
        area += Cross({}, points[i], points[(i + 1) % count]);
    if (area == 0.0f)
        return {};
    // Ear clipping over a counter-clockwise ring of the remaining corners.
    std::vector<int> ring(static_cast<std::size_t>(count));
    std::iota(ring.begin(), ring.end(), 0);
    // Only the order of the indices is turned, so they still refer to the caller's points.
    if (area < 0.0f)
        std::reverse(ring.begin(), ring.end());
    std::vector<int> triangles;
    std::size_t at = 0;
    std::size_t misses = 0;
    while (ring.size() > 3 && misses < ring.size()) {
        const std::size_t n = ring.size();
        const int a = ring[(at + n - 1) % n], b = ring[at % n], c = ring[(at + 1) % n];
        bool ear = Cross(points[a], points[b], points[c]) > 0.0f;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const int p = ring[k];
            // A remaining corner inside the triangle means that cutting it off would cover ground
            // outside the outline.
            if (p != a && p != b && p != c && Inside(points[p], points[a], points[b], points[c]))
                ear = false;
        }
        if (ear) {
            triangles.insert(triangles.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at % n));
            misses = 0;
        } else {
            // After a cut, at stays put and names the following corner; after a miss it moves on.
            // A whole round of misses ends the loop, and the triangles cut so far are returned.
            ++at;
            ++misses;
        }
    }
    if (ring.size() == 3)
        triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    return triangles;
}

std::vector<Vector2> PolygonFill::ClipToRect(std::vector<Vector2> convex, engine::Rect rect) {
    // One edge of the rectangle at a time: keep what lies on its inner side, adding the crossings.
    struct Edge {
        int axis;
        float bound;
        bool keepBelow;
    };
    const Edge edges[4] = {
        {0, rect.xMin(), false}, {0, rect.xMax(), true}, {1, rect.yMin(), false}, {1, rect.yMax(), true}};
    for (const Edge& edge : edges) {
        if (convex.empty())
            break;
        auto along = [&](Vector2 p) { return edge.axis == 0 ? p.x : p.y; };
        auto inside = [&](Vector2 p) {
            return edge.keepBelow ? along(p) <= edge.bound : along(p) >= edge.bound;
        };
        std::vector<Vector2> kept;
        for (std::size_t i = 0; i < convex.size(); ++i) {
            const Vector2 a = convex[i];
            const Vector2 b = convex[(i + 1) % convex.size()];
            if (inside(a))
                kept.push_back(a);
            if (inside(a) != inside(b)) {
                // One end is inside and the other is not, so the two differ along this axis and
                // the divisor is not zero. From x = 0 to x = 4 with the bound at 1, t is 0.25.
                const float t = (edge.bound - along(a)) / (along(b) - along(a));
                kept.push_back(a + (b - a) * t);
            }
        }
        convex = std::move(kept);
    }
    // A polygon that only touches the rectangle can shrink to a point or a line, which has no area
    // to fill.
    return convex.size() >= 3 ? convex : std::vector<Vector2>{};
}

}  // namespace platform
