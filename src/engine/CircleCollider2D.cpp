/*
 * Answers point, bounds and ray queries for a disc by direct arithmetic on its world centre and
 * radius, in place of the outline-based versions in Collider2D.
 */
#include "engine/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace engine {

float CircleCollider2D::worldRadius() const {
    Vector3 scale = transform().lossyScale();
    // Absolute values keep the radius positive under a mirrored (negative) scale.
    return radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    float r = worldRadius();
    return (worldPoint - worldCenter()).sqrMagnitude() <= r * r;
}

Vector2 CircleCollider2D::ClosestPoint(Vector2 worldPoint) const {
    if (OverlapPoint(worldPoint))
        return worldPoint;
    Vector2 centre = worldCenter();
    return centre + (worldPoint - centre).normalized() * worldRadius();
}

Bounds CircleCollider2D::bounds() const {
    float r = worldRadius();
    return Bounds(worldCenter(), Vector3{2.0f * r, 2.0f * r, 0.0f});
}

// Expects a unit direction, since along is used as a distance. With the centre at (10, 3) from the
// origin, direction (1, 0) and radius 5, along is 10, miss2 is 109 - 100 = 9, and t is 10 -
// sqrt(25 - 9) = 6.
std::optional<Polygon2D::RayHit> CircleCollider2D::Raycast(Vector2 origin, Vector2 direction,
                                                           float maxDistance) const {
    if (OverlapPoint(origin))
        return Polygon2D::RayHit{0.0f, origin, -direction};
    Vector2 toCentre = worldCenter() - origin;
    float along = Vector2::Dot(toCentre, direction);
    float r = worldRadius();
    float miss2 = toCentre.sqrMagnitude() - along * along;
    // The origin is outside by now, so a centre behind it means the ray only moves away.
    if (direction.sqrMagnitude() <= 0.0f || along < 0.0f || miss2 > r * r)
        return std::nullopt;
    float t = along - std::sqrt(r * r - miss2);
    if (t > maxDistance)
        return std::nullopt;
    Vector2 point = origin + direction * t;
    return Polygon2D::RayHit{t, point, (point - worldCenter()).normalized()};
}

}  // namespace engine
