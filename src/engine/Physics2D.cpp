/*
 * Answers ray and point queries by testing the enabled 2D colliders one after another, so the cost
 * grows with their number. The single-result queries run the full one and take its first element,
 * which makes them no cheaper.
 */
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/Collider2D.h"
#include "engine/World.h"

namespace engine {

namespace {

std::vector<Collider2D*> LiveColliders() {
    std::vector<Collider2D*> live;
    for (Collider2D* collider : FindObjectsOfType<Collider2D>()) {
        if (collider->enabled())
            live.push_back(collider);
    }
    return live;
}

}  // namespace

std::string RaycastHit2D::tag() const {
    return collider ? collider->tag() : std::string();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance) {
    Vector2 unit = direction.normalized();
    std::vector<RaycastHit2D> hits;
    for (Collider2D* collider : LiveColliders()) {
        auto hit = collider->Raycast(origin, unit, distance);
        if (!hit)
            continue;
        // Unlimited and zero-length casts have no usable length to divide by, so they report 0. A
        // hit at 2 on a cast of 8 gives 0.25.
        float fraction = distance < kInfinity && distance > 0.0f ? hit->distance / distance : 0.0f;
        hits.push_back({collider, hit->point, hit->normal, hit->distance, fraction});
    }
    // Being stable, the sort leaves hits at equal distance in the order the colliders were listed,
    // which decides the one Raycast returns.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> found;
    for (Collider2D* collider : LiveColliders()) {
        if (collider->OverlapPoint(point))
            found.push_back(collider);
    }
    return found;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    std::vector<Collider2D*> found = OverlapPointAll(point);
    // With overlapping colliders this is the first one listed, with no regard to depth or
    // distance.
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
