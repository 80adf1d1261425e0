#pragma once

#include "engine/Collider2D.h"

namespace engine {

/// A disc of the given radius around the offset; the radius grows with the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
  public:
    /// Local units, before scale.
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    Vector2 worldCenter() const { return ToWorld({0.0f, 0.0f}); }
    float worldRadius() const;

    [[nodiscard]] bool OverlapPoint(Vector2 worldPoint) const override;
    [[nodiscard]] Vector2 ClosestPoint(Vector2 worldPoint) const override;
    Bounds bounds() const override;
    [[nodiscard]] std::optional<Polygon2D::RayHit> Raycast(Vector2 origin, Vector2 direction,
                                                           float maxDistance) const override;

  protected:
    std::vector<Polygon2D::Path> WorldPaths() const override { return {}; }

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
