/*
 * Answers containment, nearest-point and ray queries by walking the edges of all paths through
 * ForEachEdge. Containment and nearest-point queries share ClosestOnSegment, while rays are solved
 * with cross products. No state is kept between calls.
 */
#include "engine/Polygon2D.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

template <typename Visit>
void ForEachEdge(const std::vector<Polygon2D::Path>& paths, Visit visit) {
    for (const Polygon2D::Path& path : paths) {
        if (path.size() < 3)
            continue;
        // The modulo joins the last point back to the first, so callers need not repeat the first
        // point.
        for (std::size_t i = 0; i < path.size(); ++i)
            visit(path[i], path[(i + 1) % path.size()]);
    }
}

bool OnSegment(Vector2 a, Vector2 b, Vector2 p) {
    constexpr float kEdgeTolerance = 1e-5f;
    return (Polygon2D::ClosestOnSegment(a, b, p) - p).sqrMagnitude() <= kEdgeTolerance * kEdgeTolerance;
}

}  // namespace

Vector2 Polygon2D::ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
    Vector2 ab = b - a;
    float length2 = ab.sqrMagnitude();
    // A segment whose ends coincide has no direction, and dividing by its length would fail.
    if (length2 <= 0.0f)
        return a;
    float t = Vector2::Dot(p - a, ab) / length2;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + ab * t;
}

bool Polygon2D::Contains(const std::vector<Path>& paths, Vector2 p) {
    bool inside = false;
    bool onEdge = false;
    ForEachEdge(paths, [&](Vector2 a, Vector2 b) {
        if (OnSegment(a, b, p))
            onEdge = true;
        // Counts edges crossed by a ray towards +x. The strict test on both ends counts a vertex
        // shared by a rising pair of edges once and skips horizontal edges, so the division below
        // never meets zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            float crossX = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < crossX)
                inside = !inside;
        }
    });
    return inside || onEdge;
}

Vector2 Polygon2D::ClosestOnEdges(const std::vector<Path>& paths, Vector2 p) {
    Vector2 best = p;
    float bestDistance = std::numeric_limits<float>::infinity();
    ForEachEdge(paths, [&](Vector2 a, Vector2 b) {
        Vector2 candidate = ClosestOnSegment(a, b, p);
        float d = (candidate - p).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    });
    return best;
}

std::optional<Polygon2D::RayHit> Polygon2D::Raycast(const std::vector<Path>& paths, Vector2 origin,
                                                    Vector2 direction, float maxDistance) {
    std::optional<RayHit> best;
    ForEachEdge(paths, [&](Vector2 a, Vector2 b) {
        Vector2 edge = b - a;
        float denominator = Cross(direction, edge);
        // Parallel edges give no single crossing and are skipped.
        if (std::fabs(denominator) < 1e-12f)
            return;
        // t is the distance along the ray and u the fraction along the edge. From (0,0) towards
        // (1,0), the edge (2,-1) to (2,1) gives denominator 2, t = 4/2 = 2 and u = 1/2.
        float t = Cross(a - origin, edge) / denominator;
        float u = Cross(a - origin, direction) / denominator;
        if (t < 0.0f || t > maxDistance || u < 0.0f || u > 1.0f)
            return;
        if (best && best->distance <= t)
            return;
        Vector2 normal = Vector2{edge.y, -edge.x}.normalized();
        // The winding of the path does not matter: the normal is turned to face against the ray.
        if (Vector2::Dot(normal, direction) > 0.0f)
            normal = -normal;
        best = RayHit{t, origin + direction * t, normal};
    });
    return best;
}

}  // namespace engine
