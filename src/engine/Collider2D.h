#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Bounds.h"
#include "engine/Polygon2D.h"
#include "engine/Vector2.h"

namespace engine {

/// A 2D shape on its object's transform (position, rotation and scale apply), used for point tests,
/// closest points and ray casts. Only colliders that are enabled on active objects take part in queries.
class Collider2D : public Behaviour {
  public:
    /// Local units, from the object's position.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    /// Edges count as inside.
    [[nodiscard]] virtual bool OverlapPoint(Vector2 worldPoint) const;
    /// The nearest point of the shape: the point itself when it lies inside.
    [[nodiscard]] virtual Vector2 ClosestPoint(Vector2 worldPoint) const;
    virtual Bounds bounds() const;
    /// Where a ray along a unit direction first meets the shape within maxDistance; a ray starting
    /// inside meets it at once (distance 0).
    [[nodiscard]] virtual std::optional<Polygon2D::RayHit> Raycast(Vector2 origin, Vector2 direction,
                                                                   float maxDistance) const;

  protected:
    /// The outline in world space, for the polygonal shapes.
    virtual std::vector<Polygon2D::Path> WorldPaths() const = 0;
    Vector2 ToWorld(Vector2 local) const;

  private:
    Vector2 offset_;
    bool isTrigger_ = false;
};

}  // namespace engine
