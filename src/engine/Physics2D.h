#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/Vector2.h"

namespace engine {

class Collider2D;

/// What a 2D ray cast met. Reads as false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    /// distance as a share of the cast's length (0 for unlimited casts).
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
    /// The tag of the hit collider's object; empty when nothing was hit.
    std::string tag() const;
};

/// Queries over the 2D colliders of the current world. Triggers take part; rays that start inside a
/// collider hit it at distance 0, so a ray with no direction is a point test. Points and distances are in
/// world units. The colliders returned are valid until they are destroyed (at the end of a frame); keep a
/// Ref to hold one longer.
class Physics2D {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    [[nodiscard]] static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity);
    /// Every collider on the ray, nearest first.
    [[nodiscard]] static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                              float distance = kInfinity);
    [[nodiscard]] static Collider2D* OverlapPoint(Vector2 point);
    [[nodiscard]] static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
};

}  // namespace engine
