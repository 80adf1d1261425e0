#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/Vector2.h"

namespace engine {

class Collider2D;

// What a 2D ray cast met. Reads as false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    // distance as a share of the cast's length (0 for unlimited casts).
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
    // The tag of the hit collider's object; empty when nothing was hit.
    std::string tag() const;
};

// Queries over the 2D colliders of the current world. Triggers take part; rays that start inside a
// collider hit it at distance 0, so a ray with no direction is a point test.
class Physics2D {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity);
    // Every collider on the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = kInfinity);
    static Collider2D* OverlapPoint(Vector2 point);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
};

}  // namespace engine
