#pragma once

#include "engine/Collider2D.h"

namespace engine {

/// A rectangle of the given size centred on the offset.
class BoxCollider2D : public Collider2D {
  public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

  protected:
    std::vector<Polygon2D::Path> WorldPaths() const override;

  private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
