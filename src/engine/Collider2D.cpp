/*
 * Implements the shape queries once for colliders described by an outline: each call asks
 * WorldPaths for the outline in world space and hands it to Polygon2D. Nothing is cached, so a
 * moved transform or changed offset shows in the next query.
 */
#include "engine/Collider2D.h"

#include "engine/Transform.h"

namespace engine {

// The offset is added before the transform, so it rotates and scales with the object.
Vector2 Collider2D::ToWorld(Vector2 local) const {
    Vector3 world = transform().TransformPoint({local.x + offset_.x, local.y + offset_.y, 0.0f});
    return {world.x, world.y};
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    return Polygon2D::Contains(WorldPaths(), worldPoint);
}

Vector2 Collider2D::ClosestPoint(Vector2 worldPoint) const {
    std::vector<Polygon2D::Path> paths = WorldPaths();
    if (Polygon2D::Contains(paths, worldPoint))
        return worldPoint;
    return Polygon2D::ClosestOnEdges(paths, worldPoint);
}

Bounds Collider2D::bounds() const {
    std::vector<Polygon2D::Path> paths = WorldPaths();
    Vector3 position = transform().position();
    Bounds box({position.x, position.y, 0.0f}, Vector3::zero());
    // The first point replaces the starting box, which would otherwise stretch the bounds to the
    // object's position. A shape without points keeps that zero-size box.
    bool first = true;
    for (const Polygon2D::Path& path : paths) {
        for (Vector2 p : path) {
            if (first)
                box = Bounds(p, Vector3::zero());
            first = false;
            box.Encapsulate(p);
        }
    }
    return box;
}

std::optional<Polygon2D::RayHit> Collider2D::Raycast(Vector2 origin, Vector2 direction,
                                                     float maxDistance) const {
    std::vector<Polygon2D::Path> paths = WorldPaths();
    // Tested before the direction, so a zero direction still reports a hit from inside.
    if (Polygon2D::Contains(paths, origin))
        return Polygon2D::RayHit{0.0f, origin, -direction};
    if (direction.sqrMagnitude() <= 0.0f)
        return std::nullopt;
    return Polygon2D::Raycast(paths, origin, direction, maxDistance);
}

}  // namespace engine
